#include <chrono>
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

void play(const Options& options) {
    AssetFolder folder(options.assets);
    engine::Application& game = loadGame();

    Window window(options.size);
    window.open("Frostmere");
    SdlAssets assets(folder, window);
    SdlAudio audio(folder);
    LoggedAdvertising advertising;
    JsonSettingsFile save(options.save.empty() ? defaultSaveFile() : options.save);

    const auto clock = [start = std::chrono::steady_clock::now()] {
        return std::chrono::floor<engine::Duration>(std::chrono::steady_clock::now() - start);
    };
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
