#include "game/overlays/restart_invistigation.h"

#include "engine/services.h"
#include "game/search/all_phases.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

bool Restart_Invistigation::build() {
    prepare();
    is_open_wrong_panel = true;

    addBlocker("BlackBg.png", 0);
    // The button comes last, so that it takes the touch where it lies on the board.
    add(Menu::of({
        menuItem("Wrong_Panal.png", {}, {2, 14}),
        menuItem("Wrong_Type.png", {}, {6, 56}),
        menuItem("Wrong_Button.png", restartgame, {2, -10}),
    }));
    return true;
}

void Restart_Invistigation::restartgame() {
    is_open_wrong_panel = false;
    director().replaceScene(All_Phases::createScene(), 0.5f);
}

}  // namespace game
