#pragma once

#include <array>

#include "game/common/factories.h"
#include "game/common/levels.h"
#include "game/common/pausable_layer.h"

namespace game {

/// The search: sixty seconds to find the ten objects hidden in the played level's crime scene. The
/// panel shows five at a time; finding object k brings on its partner, object k + 5.
class All_Phases final : public PausableLayer, public SceneFactory<All_Phases> {
private:
    static constexpr int kPanelSlots = kObjectCount / 2;

    struct HiddenObject {
        Sprite* picture = nullptr;
        Sprite* icon = nullptr;
        Point shownSlot;   ///< The icon's place in the panel.
        Point hiddenSlot;  ///< Below the screen, where the icon waits and all ends up.
        bool isFound = false;
    };

    // The scene, its clock and its buttons: all_phases.cpp
    bool build() override;
    void Set_All_Level_BackGround_method();
    void Set_All_Level_Finding_Object();
    void Set_All_Level_Panal();
    void Show_time(float);
    void Pause_btn_click() override;
    void clickedResumePopup() override;
    void Get_isHint();
    void Show_isHint();

    // Finding objects: all_phases_touch.cpp
    bool touchBegan(const Touch& touch) override;
    bool isInPlayArea(Point point) const;
    bool isFindable(int number) const;
    bool isOnObjectInFlight(const Touch& touch) const;
    void findTouchedObjects(const Touch& touch);
    void Set_All_Real_Object_Touch_Action();
    void Touch_Right_Object_Plist();
    static void Sound_Effect();

    std::array<HiddenObject, kObjectCount> objects;
    int touchedObject = 0;  ///< The number of the one whose find is being handled.
    int foundCount = 0;
    int secondsLeft = 60;
    int hintsAtStart = 0;

    engine::MenuItem* hintButton = nullptr;
    TextLabel* hintCountLabel = nullptr;
    TextLabel* timerLabel = nullptr;
    Sprite* moreButton = nullptr;
};

}  // namespace game
