#include "engine/application.h"
#include "engine/log.h"
#include "engine/services.h"
#include "game/shell/loading_screen.h"
#include "game/shell/progress.h"

namespace game {
namespace {

using namespace engine;

class GameApplication final : public Application {
public:
    void chooseContextAttributes() override {
        setContextAttributes({.redBits = 8,
                              .greenBits = 8,
                              .blueBits = 8,
                              .alphaBits = 8,
                              .depthBits = 24,
                              .stencilBits = 8});
    }

    bool launch() override {
        if (!director().hasView()) director().createView("My Game");
        director().showStatistics(false);
        director().replaceScene(LoadingScreen::createScene());

        if (isFirstRun()) writeFirstRunDefaults();
        loadProgress();
        return true;
    }

    // The effects are short, so only the music is paused.
    void enterBackground() override {
        director().stopAnimation();
        audio().pauseMusic();
    }

    void enterForeground() override {
        director().resume();
        audio().resumeMusic();
    }
};

}  // namespace
}  // namespace game

/// The one symbol that the library exports. The platform calls it once, on loading the library.
extern "C" [[gnu::visibility("default")]] void frostmere_native_init(void* /*platform*/,
                                                                     void* /*caller*/) {
    engine::logTagged("main", __func__);
    static game::GameApplication application;
}
