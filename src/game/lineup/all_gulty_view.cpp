/*
 * Plays one randomly drawn line-up in a fixed order: all cards ticked, then one suspect touched,
 * then a verdict that is not taken back. The variant supplies the pictures and the right slot, and
 * the touch handler compares only that slot with the player's choice. A right choice animates the
 * arrest and goes on to the results. A wrong one adds a popup whose button starts the search
 * again. Either way the cards and ticks are moved out of sight.
 */
#include "game/lineup/all_gulty_view.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/levels/level_complet.h"
#include "game/overlays/common_panel.h"
#include "game/overlays/restart_invistigation.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

// Suspects are numbered from right to left, but the cards and ticks below from left to right.
constexpr Point suspect_point[kSlotCount] = {{798, 280}, {500, 277}, {252, 247}};
constexpr Point card_point[kSlotCount] = {{372, 60}, {528, 60}, {686, 60}};
constexpr Point tick_point[kSlotCount] = {{374, 60}, {530, 60}, {687, 60}};

constexpr int kCentreSlot = 2;
// Shares its x with the centre, so the bars and the banner rise straight up into place.
constexpr Point kFarBelow{kCentre.x, -100000};

}  // namespace

bool All_Gulty_View::build() {
    prepare();
    // The remainder is 0 to 29 and the added 1 makes it a number for nth: a random 64 gives 4, so
    // variant 5. It must be drawn before any sprite that depends on variant().
    lineup_variant = static_cast<int>(randomNumber() % kLineupVariants.size()) + 1;
    logDebug("scaleFactorx==%f", scaleFactorx);
    logDebug("scaleFactory==%f", scaleFactory);

    const Size screen_size = director().windowSize();
    logDebug("Width=%f", screen_size.width);
    logDebug("Height=%f", screen_size.height);
    fitTo(screen_size);

    background = addSprite("Gulty_Bg.png");
    Set_Criminal_Charcter();
    jail_bars = addSprite("Gulty_Jail.png", kFarBelow);
    verdict_banner = addSprite("Guilty-type.png", kFarBelow);

    // Creating the panel also sets the running scores to 0 in memory, but leaves the saved ones
    // alone.
    glt1 = Common_Panel::create();
    glt1->Gulty_Bottom_Panal();
    add(glt1);
    Set_Gulty_Panel_Object();
    addTicks();
    return true;
}

// Valid only once build has drawn a number, as lineup_variant starts at 0 and nth counts from 1.
const LineupVariant& All_Gulty_View::variant() const {
    return nth(kLineupVariants, lineup_variant);
}

void All_Gulty_View::Set_Criminal_Charcter() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        nth(choice_marker, slot) = addSprite("Next.png", nth(suspect_point, slot));
    }
    // A second loop, so that every marker is added before the first portrait and none comes to lie
    // over a neighbour's picture.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string image = formatted("Criminal_%d.png", nth(variant().portraits, slot));
        nth(portrait, slot) = addSprite(image, nth(suspect_point, slot));
    }
}

void All_Gulty_View::Set_Gulty_Panel_Object() {
    for (int card = 1; card <= kSlotCount; ++card) {
        nth(clue_card, card) = addSprite(nth(variant().cards, card), nth(card_point, card), 15);
    }
}

void All_Gulty_View::addTicks() {
    for (int card = 1; card <= kSlotCount; ++card) {
        nth(tick, card) = addSprite("Tick.png", nth(tick_point, card), 20);
        nth(tick, card)->scale = kHidden;
    }
}

// Ticking comes before the pending check, so the touch that ticks the last card passes that check
// too. The panel test then keeps it from accusing anyone through the panel.
bool All_Gulty_View::touchBegan(const Touch& touch) {
    if (hasVerdict) return true;
    tickTouchedCards(touch);
    if (std::ranges::count(card_pending, true) > 0) return true;
    // The left suspect's marker reaches under the panel, where nothing shows that it is there.
    if (glt1->isOnLineupPanel(touch)) return true;

    // Stops at the first marker hit, so a touch where two overlap gives a single verdict.
    for (int slot = 1; slot <= kSlotCount && !hasVerdict; ++slot) {
        if (!nth(choice_marker, slot)->isHitBy(touch)) continue;
        hasVerdict = true;
        if (slot == variant().rightSlot) {
            giveRightVerdict(slot);
        } else {
            giveWrongVerdict();
        }
    }
    return true;
}

void All_Gulty_View::tickTouchedCards(const Touch& touch) {
    for (int card = 1; card <= kSlotCount; ++card) {
        if (!nth(clue_card, card)->isHitBy(touch)) continue;
        // Never set back, so touching a ticked card again changes nothing but plays the sound.
        nth(card_pending, card) = false;
        playButtonSound();
        nth(tick, card)->scale = scaleFactors();
    }
}

void All_Gulty_View::giveRightVerdict(int rightSlot) {
    playSound("Correct.mp3");

    // The culprit takes the centre, and the two who are cleared leave by either side.
    const bool standsInCentre = rightSlot == kCentreSlot;
    if (!standsInCentre)
        moveSuspect(rightSlot, moveTo(0.7f, design(nth(suspect_point, kCentreSlot))));
    const Point exitRight{20000, standsInCentre ? 270.0f : 300.0f};
    const Point exitLeft{-10000, 267};
    // Keeps the two from crossing. With the culprit in slot 1, slot 2 leaves right and 3 left;
    // with 2, 1 right and 3 left; with 3, 1 right and 2 left.
    moveSuspect(rightSlot == 1 ? 2 : 1, moveTo(1.0f, design(exitRight), backOut));
    moveSuspect(rightSlot == 3 ? 2 : 3, moveTo(1.0f, design(exitLeft), backOut));

    hide_panel_object();
    glt1->hide_Gulty_Bottom_Panal();
    jail_bars->run(moveTo(1.0f, design(kCentre), sineIn));
    verdict_banner->run(moveTo(1.0f, design(kCentre), sineIn));
    director().replaceScene(Level_Complet::createScene(), 5.0f);
}

// hasVerdict stays true, so the line-up ignores further touches and the popup's button is the way
// on.
void All_Gulty_View::giveWrongVerdict() {
    playSound("wrong answer.mp3");
    add(Restart_Invistigation::create());
    // They would draw over the popup.
    hide_panel_object();
}

// Only the portrait is seen to move; its marker jumps away at once.
void All_Gulty_View::moveSuspect(int slot, Action move) {
    nth(portrait, slot)->run(std::move(move));
    nth(choice_marker, slot)->position = {10000, 10000};
}

void All_Gulty_View::hide_panel_object() {
    for (Sprite* card : clue_card) card->position = kParked;
    for (Sprite* mark : tick) mark->position = kParked;
}

}  // namespace game
