#pragma once

#include "game/common/design_layer.h"

namespace game {

/// A scene of a case with buttons that slide in, one of which opens the pause popup. What a pause
/// stops is the scene's own business; Restart and Home are the same everywhere.
class PausableLayer : public DesignLayer {
protected:
    struct Slide {
        Point from;
        Point to;
        float seconds;
    };

    /// Stops the scene's clocks and calls `openPausePopup`.
    virtual void Pause_btn_click() = 0;

    /// Starts them again and calls `closePausePopup`.
    virtual void clickedResumePopup() = 0;

    engine::MenuItem* addSlidingButton(const char* image, engine::MenuItem::Callback callback,
                                       Slide slide, int z = 0);
    void addPauseButton(Slide slide, int z = 0);

    /// The feedback of a pressed button.
    void bounce(engine::MenuItem& button) const;

    void openPausePopup();
    void closePausePopup();

private:
    static void restartgame();
    static void clickedHomePopup();

    engine::MenuItem* pauseButton = nullptr;

    // Of the newest popup.
    engine::Menu* dimmerMenu = nullptr;
    engine::Menu* boardMenu = nullptr;
    engine::Menu* buttonMenu = nullptr;
};

}  // namespace game
