#pragma once

#include "game/common/factories.h"
#include "game/common/pausable_layer.h"

namespace game {

/// The lab: the evidence is scanned and a fingerprint develops in three steps. The player has only
/// to wait for Next.
class All_Lab_View final : public PausableLayer, public SceneFactory<All_Lab_View> {
private:
    bool build() override;
    void All_Scan_Evidance();
    void Set_panal_object();

    /// Adds a sprite that falls to a design point from far above the screen.
    Sprite* dropIn(const char* image, Point target);

    /// Adds a sprite that rises to a design point in the bottom panel.
    void riseIn(const char* image, Point target);

    void Evidance_Scanning(float);
    void Finger_Print_Change1(float);

    void Pause_btn_click() override;
    void clickedResumePopup() override;
    bool touchBegan(const Touch& touch) override;

    Sprite* scanLine = nullptr;
    Sprite* fingerprint = nullptr;  ///< The newest.
    Sprite* nextButton = nullptr;
    int fingerprintStep = 0;
};

}  // namespace game
