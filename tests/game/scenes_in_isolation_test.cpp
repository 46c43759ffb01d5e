// States that no play with the real assets can reach, and sound calls that the driver does not
// report.
#include <limits>

#include "game/lab/all_lab_view.h"
#include "game/lab/all_puzzle_view.h"
#include "game/levels/level_complet.h"
#include "game/search/all_phases.h"
#include "game/shell/progress.h"
#include "support/fake_platform.h"

using namespace game;
using namespace testing;
using engine::director;
using engine::settings;

// Puts single scenes on a runtime with fake ports and sets by hand the globals and settings that
// earlier scenes would have left.
class Isolated : public fake::PlatformTest {
protected:
    Isolated() {
        // A global outlives the test that changed it, so each test sets it anew.
        MUSIC = 1;
        writeFirstRunDefaults();
    }

    // The star count goes into both the global and the settings so that the two agree. The scene
    // is created last, when all its input is in place.
    static void showResults(int level, int score, int starsSoFar = 0) {
        Get_Level_No = level;
        get_Star1 = starsSoFar;
        settings().setInteger("GET_STAR", starsSoFar);
        settings().setInteger("IS_CURENT_LEVEL", level);
        settings().setInteger(nth(kRunningScores, level).key, score);
        director().replaceScene(Level_Complet::createScene());
    }

    std::ptrdiff_t starsInFront() {
        const auto& drawn = draw();
        // Names are listed in drawing order, so only stars painted after the background count. If
        // the background is not drawn, the result is 0.
        return std::count(std::ranges::find(drawn, "Lab_Bg.png"), drawn.end(),
                          "Level_complete_Star.png");
    }
};

TEST_F(Isolated, NoCaseSceneIsCreatedForALevelThatDoesNotExist) {
    for (const int level : {0, -1, 31}) {
        Get_Level_No = level;
        // Capturing starts anew for each level, so each must produce its own message.
        internal::CaptureStderr();
        for (const auto create :
             {All_Phases::createScene, All_Lab_View::createScene, All_Puzzle_View::createScene}) {
            EXPECT_EQ(create(), nullptr);
        }
        EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("no case " + std::to_string(level)));
    }
}

// With these stand-in pictures, objects 2 and 3 of case 13 overlap.
TEST_F(Isolated, OfTheFirstFourObjectsOneTouchFindsOnlyTheLowest) {
    Get_Level_No = 13;
    director().replaceScene(All_Phases::createScene());
    frames(1);
    for (const int score : {10, 20}) {
        // The same point is touched twice. If one touch found both objects, the score would be 20
        // at once instead of 10.
        runtime.touch(engine::TouchPhase::Began, {0, {524, 325}});
        EXPECT_EQ(Is_Level_13_Score, score);
    }
}

TEST_F(Isolated, ResultsGiveTheStarsOfEachBandToItsVeryEdges) {
    // Scores come in pairs around each limit: 20 gives one star and 21 gives two, 89 gives four
    // and 90 five.
    const std::pair<int, int> cases[] = {{1, 1},  {20, 1}, {21, 2}, {40, 2}, {41, 3}, {60, 3},
                                         {61, 4}, {80, 4}, {81, 4}, {89, 4}, {90, 5}, {140, 5}};
    for (const auto& [score, stars] : cases) {
        SCOPED_TRACE(score);
        showResults(2, score);
        wait(15);
        EXPECT_EQ(starsInFront(), stars);
        EXPECT_THAT(draw(),
                    IsSupersetOf({std::to_string(score), std::string(stars == 5 ? "III" : "II")}));
        // starsSoFar is left at 0, so the total equals the stars of this one case.
        EXPECT_EQ(settings().integer("GET_STAR"), stars);
        // Leaves a second for what follows the record before the next row replaces the scene.
        wait(1);
    }
}

TEST_F(Isolated, AScoreOfNothingEarnsNoStarButTheCaseIsRecorded) {
    // The two labels differ in spacing as well as in score.
    for (const auto& [level, score, label] : {std::tuple{1, 0, "0 /100"}, {2, -15, "-15 / 100"}}) {
        showResults(level, score);
        wait(15);
        EXPECT_EQ(starsInFront(), 0);
        EXPECT_THAT(draw(), IsSupersetOf({label, "II"}));
        EXPECT_EQ(settings().integer("GET_STAR"), 0);
        EXPECT_EQ(settings().integer("GET_LEVEL_NO"), level);
        wait(1);
    }
}

TEST_F(Isolated, StarsAndHintsSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Level_8_HINTS = kMost;
    // A score of 100 earns five stars where only two more fit, and level 8, whose hints this win
    // raises, is already full.
    showResults(7, 100, kMost - 2);
    wait(15);
    EXPECT_EQ(settings().integer("GET_STAR"), kMost);
    EXPECT_EQ(settings().integer("Level_8_Get_Hint"), kMost);
}

TEST_F(Isolated, ResultsCutOtherEffectsBeforeTheirOwn) {
    // Ties both expectations to their order. They must stand before showResults, since no frame
    // runs after it and the calls have to come while the scene is set up.
    const InSequence inOrder;
    EXPECT_CALL(audio, stopAllEffects());
    EXPECT_CALL(audio, playEffect("Level complete.mp3"));
    showResults(1, 100);
}
