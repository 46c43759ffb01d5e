#include "game/levels/level_complet.h"

#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/levels/level_end.h"
#include "game/levels/level_screen.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

constexpr Point kStarPoints[kMostStars] = {
    {457, 348}, {558, 348}, {658, 348}, {759, 348}, {859, 349}};

/// How long the count-up makes each star wait, in seconds.
constexpr float kRevealDelays[kMostStars] = {0.5f, 1.0f, 1.2f, 1.5f, 2.0f};

constexpr int kLowestRewardedScore = 95;

/// The count-up holds its breath before the fifth star: these counts ask for no reveal.
constexpr bool isBetweenBands(int count) {
    return count >= 81 && count <= 89;
}

}  // namespace

bool Level_Complet::build() {
    prepare();
    addSprite("Lab_Bg.png");
    addSprite("Level_complete_Bg.png");
    if (isSoundOn()) audio().stopAllEffects();
    playSound("Level complete.mp3");

    scoreLabel = addLabel(" ", {627, 554}, 15, 90);
    gradeLabel = addLabel(" ", {685, 144}, 15, 90);
    addStars();
    if (isLevel(Get_Level_No)) takeFinalScore();

    callOnceAfter(15.0f, &Level_Complet::level_complite);
    if (finalScore > 0) {
        callEvery(0.1f, &Level_Complet::call_update);
    } else {
        // Counting up from 1 would never meet this score, and would pass all five stars.
        showGrade();
    }
    return true;
}

// They wait behind the backdrop, large, until they are earned.
void Level_Complet::addStars() {
    for (int number = 1; number <= kMostStars; ++number) {
        nth(stars, number) = addSprite("Level_complete_Star.png", nth(kStarPoints, number), -1);
        nth(stars, number)->scale = 3 * scaleFactors();
    }
}

void Level_Complet::takeFinalScore() {
    finalScore = settings().integer(nth(kRunningScores, Get_Level_No).key);
    logDebug("Final_Score===%d", finalScore);
    scoreLabel->setText(formatted(Get_Level_No == 1 ? "%d /100" : "%d / 100", finalScore));
    if (finalScore >= kLowestRewardedScore) grantHintAfter(Get_Level_No);
}

void Level_Complet::call_update(float) {
    scoreLabel->setText(formatted("%d", ++resultsCount));
    starRating = starsFor(resultsCount);
    if (!isBetweenBands(resultsCount)) {
        callOnceAfter(nth(kRevealDelays, starRating), &Level_Complet::star_Effect);
    }
    if (resultsCount == finalScore) {
        stopCalling(&Level_Complet::call_update);
        showGrade();
    }
}

void Level_Complet::star_Effect(float) {
    // The one effect that ignores the sound switch.
    audio().playEffect("Puzzal_Selection.mp3");
    if (starRating == 1) logDebug("Final_Star===1");

    Sprite* star = nth(stars, starRating);
    star->setZ(1);
    star->run(
        sequence(delay(0.01f), scaleTo(0.1f, 2 * scaleFactors()), scaleTo(0.1f, scaleFactors())));

    auto* burst = engine::create<ParticleSystem>("Star_effect.plist");
    burst->position = star->position;
    add(burst, 1);
}

void Level_Complet::showGrade() {
    gradeLabel->setText(starRating == kMostStars ? "III" : "II");
}

void Level_Complet::level_complite(float) {
    recordLevelEnd(Get_Level_No, starRating);
    director().replaceScene(Level_Screen::createScene(), 1.0f);
}

}  // namespace game
