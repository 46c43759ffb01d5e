#include <chrono>
#include <csignal>
#include <cstdlib>

#include "desktop/installation.h"
#include "desktop/json_settings_file.h"
#include "desktop/logged_advertising.h"
#include "desktop/program.h"
#include "desktop/sdl_assets.h"
#include "desktop/sdl_audio.h"
#include "desktop/window.h"
#include "desktop/window_events.h"
#include "engine/runtime.h"

namespace desktop {
namespace {

std::filesystem::path defaultSaveFile() {
    const Handle<char, SDL_free> folder(SDL_GetPrefPath("", "frostmere"));
    if (!folder) throw sdlFailure("there is no data folder for the save, so name one with --save");
    return std::filesystem::path(folder.get()) / "save.json";
}

/// SDL turns SIGTERM into a request to quit, which saves. A closed terminal should do the same,
/// unless the game was started so as to outlive it.
void quitOnHangUp() {
    const auto previous = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    if (previous == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

void play(const Options& options) {
    AssetFolder folder(options.assets);
    engine::Application& game = loadGame();
    // Before the window, so that a second run on this save ends without showing one.
    JsonSettingsFile save(options.save.empty() ? defaultSaveFile() : options.save);
    const auto clock = [start = std::chrono::steady_clock::now()] {
        return std::chrono::floor<engine::Duration>(std::chrono::steady_clock::now() - start);
    };

    Window window(options.size);
    quitOnHangUp();
    window.open("Frostmere");
    SdlAssets assets(folder, window);
    SdlAudio audio(folder, clock);
    LoggedAdvertising advertising;

    engine::Runtime runtime(game, {window, assets, audio, advertising, save, clock, arc4random});
    if (!runtime.launch()) throw std::runtime_error("the game did not launch");
    runUntilQuit(runtime);
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    const char* description = "Frostmere, a hidden-object detective game in thirty cases.";
    return desktop::runProgram({description, desktop::play}, argc, argv);
}
