/*
 * Draws the panels around a case and keeps its running score, held in the shared kRunningScores
 * entry of the current level. Each find or miss sends up a short text from the touch, changes the
 * score and refreshes the labels. Misses change only memory, but the next saved find includes
 * them: 10, then 5, then 15 saved.
 */
#include "game/overlays/common_panel.h"

#include "engine/log.h"
#include "game/overlays/restart_invistigation.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPanelZ = 10;
constexpr int kLabelZ = 15;
constexpr int kFlyerZ = 100;

constexpr int kGain = 10;
constexpr int kPenalty = 5;
// Scores start at 0 and move in steps of 10 up and 5 down, so a falling score cannot jump over
// -10.
constexpr int kLosingScore = -10;

constexpr Colour kYellow{255, 255, 0};
constexpr Colour kRed{255, 0, 0};

}  // namespace

bool Common_Panel::build() {
    prepare();
    // Each new panel starts the attempt at 0; the saved scores stay until store is called.
    for (const auto& score : kRunningScores) score.value = 0;
    return true;
}

void Common_Panel::Top_panal() {
    addSprite("Top_Panel.png", {512, 659}, kPanelZ);
    zeroScoreLabel = addLabel("00 / 100 ", {932, 656}, kLabelZ);
    scoreLabel = addLabel(" ", {932, 656}, kLabelZ);
}

void Common_Panel::Bouttam_Panal() {
    addSprite("Bottom_panel.png", {512, 50}, kPanelZ);
}

void Common_Panel::Lab_Bottom_Panal() {
    // Drops in from 800 to 10, then settles back up at 50.
    addSprite("Lab_Bottom_panel.png", {512, 800}, kPanelZ)
        ->run(sequence(delay(0.1f), moveTo(0.3f, design({512, 10})),
                       moveTo(0.2f, design({512, 50}))));
}

void Common_Panel::Gulty_Bottom_Panal() {
    lineupPanel = addSprite("Gulty_Panel.png", {512, 64}, kPanelZ);
}

void Common_Panel::hide_Gulty_Bottom_Panal() {
    if (lineupPanel) lineupPanel->position = kParked;
}

// False if this scene has not built the line-up panel.
bool Common_Panel::isOnLineupPanel(const Touch& touch) const {
    return lineupPanel && lineupPanel->isHitBy(touch);
}

void Common_Panel::Show_isScore(const Touch& touch) {
    addFlyer("+10", kYellow, touch);
    if (!isLevel(Get_Level_No)) return;

    const Stored<int>& score = nth(kRunningScores, Get_Level_No);
    score.value += kGain;
    showScore(score.value, /*asZero=*/false);

    // The map rates a solved case by its saved score, which a replay must finish to replace.
    const bool completesSearch = ++gains == kObjectCount;
    if (completesSearch || !nth(kSolvedFlags, Get_Level_No).value) store(score);
}

void Common_Panel::Show_isNagative_Score(const Touch& touch) {
    addFlyer("-5", kRed, touch);
    if (!isLevel(Get_Level_No)) return;

    int& score = nth(kRunningScores, Get_Level_No).value;
    score -= kPenalty;
    // At -5 the fixed zero label shows instead of a negative number.
    showScore(score, /*asZero=*/score <= 0);
    if (score == kLosingScore) add(Restart_Invistigation::create(), 1000);
}

void Common_Panel::addFlyer(const char* text, Colour colour, const Touch& touch) {
    TextLabel* flyer = addLabel(text, {}, kFlyerZ);
    flyer->tint = colour;
    flyer->position = touch.location;
    flyer->run(sequence(moveTo(0.5f, touch.location + Point{0, 50 + scaleFactory}), fadeOut(0)));
}

void Common_Panel::showScore(int score, bool asZero) {
    scoreLabel->setText(formatted("%02d / 100", score));
    scoreLabel->visible = !asZero;
    zeroScoreLabel->visible = asZero;
}

}  // namespace game
