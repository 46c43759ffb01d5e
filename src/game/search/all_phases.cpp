/*
 * Sets up the search scene and runs its clock, hints and pause, while the touch handlers of the
 * same class do the finding. The build stacks the background, the hidden objects, the overlay and
 * then the HUD and panel icons. From then on a one-second callback drives secondsLeft, and the
 * buttons act through callbacks. The played level number picks the scene and the hint stock, and
 * the objects array ties each picture to its icon and its found flag.
 */
#include "game/search/all_phases.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/overlays/common_panel.h"
#include "game/overlays/restart_invistigation.h"
#include "game/search/crime_scenes.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

// The slots' x positions in design units. Objects k and k + 5 share one.
constexpr float kSlotX[] = {219, 362, 511, 661, 813};
constexpr Colour kBlack{0, 0, 0};

// Indexes by the played level without a check of its own, so it relies on build() having refused a
// bad number first.
const CrimeScene& playedScene() {
    return nth(kCrimeScenes, Get_Level_No);
}

// The entry is const but holds a reference, so changing its value changes the level's own hint
// variable.
const Stored<int>& hintStock() {
    return nth(kHintStocks, Get_Level_No);
}

}  // namespace

bool All_Phases::build() {
    if (!checkPlayedLevel("search")) return false;
    prepare();
    // Must come before the hint label is made, because it also fills hintsAtStart.
    Set_All_Level_BackGround_method();

    // The HUD is kept in a shared variable because the touch handlers report every score through
    // it.
    s = Common_Panel::create();
    s->Top_panal();
    s->Bouttam_Panal();
    add(s);
    Set_All_Level_Panal();

    hintButton = addSlidingButton("Hint.png", [this] { Get_isHint(); },
                                  {.from = {1090, 51}, .to = {965, 51}, .seconds = 1.0f});
    addPauseButton({.from = {-100, 51}, .to = {66, 52}, .seconds = 1.1f});
    hintCountLabel = addLabel(formatted("%d", hintsAtStart), {959, 55});
    hintCountLabel->tint = kBlack;

    timerLabel = addLabel("00 : 00", {94, 659});
    callEvery(1.0f, &All_Phases::Show_time);
    moreButton = addMoreButton({512, 650});
    return true;
}

void All_Phases::Set_All_Level_BackGround_method() {
    hintsAtStart = hintStock().value;
    addSprite(playedScene().background);
    // Between the two sprites on purpose: the background stays behind the objects, and the overlay
    // lies over them.
    Set_All_Level_Finding_Object();
    addSprite(playedScene().overlay, playedScene().overlayPoint);
}

void All_Phases::Set_All_Level_Finding_Object() {
    for (int number = 1; number <= kObjectCount; ++number) {
        nth(objects, number).picture =
            addSprite(formatted("Phase%d_Find_%d.png", Get_Level_No, number),
                      nth(playedScene().objectPoints, number));
    }
}

void All_Phases::Set_All_Level_Panal() {
    for (int number = 1; number <= kObjectCount; ++number) {
        HiddenObject& object = nth(objects, number);
        // Object 7 gives (7 - 1) % 5 = 1, so x = 362, the same slot as object 2.
        const float x = kSlotX[(number - 1) % kPanelSlots];
        object.shownSlot = design({x, 50});
        object.hiddenSlot = design({x, -200});

        object.icon = addSprite(formatted(playedScene().iconPattern, number));
        object.icon->position = object.hiddenSlot;
        // Icons 6 to 10 stay below the screen until the find of their partner brings them up.
        if (number <= kPanelSlots) {
            object.icon->run(sequence(delay(0.2f), moveTo(0.5f, object.shownSlot)));
        }
    }
}

// The first tick shows 00 : 59. The sixtieth takes secondsLeft from 1 to 0 and goes on, in the
// same call, to end the attempt.
void All_Phases::Show_time(float) {
    // A popup opened under the outgoing fade would leave its flag set, and with it the next
    // search's hint and pause buttons dead.
    if (director().isLeaving(*this)) return;

    if (secondsLeft > 0) timerLabel->setText(formatted("00 : %02d", --secondsLeft));
    if (secondsLeft > 0) return;

    timerLabel->run(repeatForever(
        sequence(scaleTo(1.1f, {1.1f, 1.1f}), delay(0.01f), scaleTo(1.4f, {1.4f, 1.4f}))));
    timerLabel->setText(formatted("01 : %02d", secondsLeft));
    // secondsLeft stays at 0, so a clock left running would add another popup with each tick.
    stopCalling(&All_Phases::Show_time);
    add(Restart_Invistigation::create(), 1000);
}

void All_Phases::Pause_btn_click() {
    if (is_open_wrong_panel) return;
    // Only the ticking stops. secondsLeft keeps its value, and resuming counts on from there.
    stopCalling(&All_Phases::Show_time);
    openPausePopup();
}

void All_Phases::clickedResumePopup() {
    callEvery(1.0f, &All_Phases::Show_time);
    closePausePopup();
}

void All_Phases::Get_isHint() {
    if (is_open_wrong_panel) return;
    playSound("Hint_btn.mp3");
    bounce(*hintButton);
    if (hintStock().value <= 0) return;

    --hintStock().value;
    // Saved before it is shown, because Show_isHint() reads the count back from the settings and
    // would otherwise restore the old one.
    store(hintStock());
    settings().flush();
    Show_isHint();
}

void All_Phases::Show_isHint() {
    hintCountLabel->setText(formatted("%d", load(hintStock())));

    // Takes the lowest unfound number, which can always be found at that moment: 1 to 5 are never
    // locked, and a higher one comes first only when all of 1 to 5 are found.
    const auto* unfound = std::ranges::find(objects, false, &HiddenObject::isFound);
    if (unfound == objects.end()) {
        logDebug("no hint");
        return;
    }
    auto* ring = engine::create<ParticleSystem>("HInt_particals.plist");
    ring->position = unfound->picture->position;
    add(ring, 5);
}

}  // namespace game
