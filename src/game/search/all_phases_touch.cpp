/*
 * Turns a touch on the scene into finds, a penalty or nothing. A touch inside the play area is
 * tested against each object that may be found now, and every hit marks the object, starts its
 * flight to the panel, and reports the score to the HUD. Comparing foundCount before and after
 * tells a hit from a miss, and the tenth find leads on to the lab. The handlers pass the current
 * object to each other in touchedObject.
 */
#include <algorithm>

#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/lab/all_lab_view.h"
#include "game/overlays/common_panel.h"
#include "game/search/all_phases.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

constexpr float kJumpHeight = 30;

/// Of objects 1 to this, one touch finds only the first that it hits.
constexpr int kLastChained = 4;

}  // namespace

// Touches outside the play area are taken but cost nothing.
bool All_Phases::touchBegan(const Touch& touch) {
    if (!isInPlayArea(touch.location)) return true;
    if (moreButton->isHitBy(touch)) advertising().showChartboostFullScreen();

    const int foundBefore = foundCount;
    findTouchedObjects(touch);
    if (foundCount == foundBefore) {
        if (!isOnObjectInFlight(touch)) s->Show_isNagative_Score(touch);
    } else if (foundCount == kObjectCount) {
        director().replaceScene(All_Lab_View::createScene(), 5.0f);
    }
    return true;
}

// The limits themselves are outside. The panel icons, at y = 50, lie below the area, so touching
// them is no miss.
bool All_Phases::isInPlayArea(Point point) const {
    const Point low = design({0, 135});
    const Point high = design({1024, 650});
    return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
}

bool All_Phases::isFindable(int number) const {
    // Object 7 opens once object 2 is found. The first test also keeps number - 5 from falling
    // below 1.
    const bool isUnlocked = number <= kPanelSlots || nth(objects, number - kPanelSlots).isFound;
    return isUnlocked && !nth(objects, number).isFound;
}

bool All_Phases::isOnObjectInFlight(const Touch& touch) const {
    return std::ranges::any_of(objects, [&](const HiddenObject& object) {
        // Reaching down by the jump, or a double tap would cost points once the object had
        // hopped out from under the finger.
        Box reach = object.picture->box();
        reach.bottom -= kJumpHeight;
        return object.isFound && reach.contains(touch.location);
    });
}

// Finding an object can unlock its partner within the same pass, so one touch where 2 and 7
// overlap finds both.
void All_Phases::findTouchedObjects(const Touch& touch) {
    for (int number = 1; number <= kObjectCount; ++number) {
        if (!isFindable(number) || !nth(objects, number).picture->isHitBy(touch)) continue;

        // Must be set first, as the next two calls look the object up by it.
        touchedObject = number;
        Set_All_Real_Object_Touch_Action();
        Touch_Right_Object_Plist();
        Sound_Effect();
        s->Show_isScore(touch);
        // A hit on 2 sets number to 4, and the loop goes on at 5, skipping 3 and 4. From 4 upwards
        // nothing is skipped, so each further hit counts.
        number = std::max(number, kLastChained);
    }
}

void All_Phases::Set_All_Real_Object_Touch_Action() {
    HiddenObject& object = nth(objects, touchedObject);
    // Above the trail, at 10, and the hint ring, at 5.
    object.picture->setZ(12);
    object.isFound = true;
    // The log call's argument does the counting that touchBegan() depends on.
    logDebug("rightcount=%d", ++foundCount);

    const float grown = touchedObject == 5 ? 1.5f : 1.1f;
    // The jump takes 1 s and the longest of the joint moves another 1 s, which is why the actions
    // below wait 2 s.
    object.picture->run(sequence(jumpTo(1.0f, object.picture->position, kJumpHeight),
                                 spawn(scaleTo(0.1f, {grown, grown}), rotateBy(0.5f, 360),
                                       moveTo(1.0f, object.icon->position))));

    // When the flight ends, the object and its icon leave and the partner's icon takes the slot.
    object.picture->run(sequence(delay(2.0f), moveTo(0, object.hiddenSlot)));
    object.icon->run(sequence(delay(2.0f), moveTo(0.5f, object.hiddenSlot)));
    // Objects 6 to 10 have no partner; 10 + 5 would run past the array.
    if (touchedObject <= kPanelSlots) {
        const HiddenObject& partner = nth(objects, touchedObject + kPanelSlots);
        partner.icon->run(sequence(delay(2.0f), moveTo(0.5f, partner.shownSlot)));
    }
}

void All_Phases::Touch_Right_Object_Plist() {
    logDebug("Touch_Right_Object_Plist");
    const HiddenObject& object = nth(objects, touchedObject);
    auto* trail = engine::create<ParticleSystem>("Object_Found_plist.plist");
    trail->position = object.picture->position;
    add(trail, 10)->run(moveTo(1.5f, object.icon->position + Point{0, -100}));
}

void All_Phases::Sound_Effect() {
    playSound("Right_object_found_3.mp3");
}

}  // namespace game
