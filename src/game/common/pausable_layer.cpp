/*
 * Slides buttons into a case scene and runs its pause popup. A press on Pause reaches the scene's
 * own Pause_btn_click, which is to call openPausePopup; Resume goes through clickedResumePopup to
 * closePausePopup in the same way. Each opening builds three new menus, and closing only moves
 * them out of sight.
 */
#include "game/common/pausable_layer.h"

#include "engine/log.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/levels/level_screen.h"
#include "game/search/all_phases.h"

namespace game {

using namespace engine;

MenuItem* PausableLayer::addSlidingButton(const char* image, MenuItem::Callback callback,
                                          Slide slide, int z) {
    MenuItem* button = menuItem(image, std::move(callback));
    // Both axes take the horizontal factor, so the picture keeps its proportions: with factors 2
    // and 1.5 it is scaled by 2 and 2.
    button->scale = {scaleFactorx, scaleFactorx};

    Menu* menu = add(Menu::of({button}), z);
    menu->position = design(slide.from);
    menu->run(moveTo(slide.seconds, design(slide.to)));
    return button;
}

void PausableLayer::addPauseButton(Slide slide, int z) {
    pauseButton = addSlidingButton(
        "Pause.png", [this] { Pause_btn_click(); }, slide, z);
}

void PausableLayer::bounce(MenuItem& button) const {
    button.run(sequence(scaleTo(0.2f, 1.1f * scaleFactors()), scaleTo(0.2f, scaleFactors())));
}

void PausableLayer::openPausePopup() {
    playButtonSound();
    // Needs addPauseButton to have run, since pauseButton is null until then.
    bounce(*pauseButton);

    dimmerMenu = addBlocker("BlackBg.png", 10);
    boardMenu = addBlocker("PausePopup.png", 10);
    buttonMenu = Menu::of({
        menuItem("Resume.png", [this] { clickedResumePopup(); }),
        menuItem("Restart.png", restartgame),
        menuItem("Home.png", clickedHomePopup),
    });
    buttonMenu->position = design({513, 326});
    buttonMenu->alignVertically(20);
    add(buttonMenu, 15);
}

// Needs a popup to have been opened: the menu pointers are null before the first.
void PausableLayer::closePausePopup() {
    playButtonSound();
    logDebug("clickedResumePopup");
    dimmerMenu->position = kParked;
    boardMenu->position = {100000, 10000};
    buttonMenu->position = kParked;
}

void PausableLayer::restartgame() {
    playButtonSound();
    logDebug("restartgame");
    director().resume();
    director().replaceScene(All_Phases::createScene(), 1.0f);
}

void PausableLayer::clickedHomePopup() {
    playButtonSound();
    logDebug("clickedHomePopup");
    director().replaceScene(Level_Screen::createScene(), 2.0f);
}

}  // namespace game
