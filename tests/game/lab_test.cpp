/*
 * Plays cases up to the lab scene and checks what it shows at set moments: the sweeping line, the
 * fingerprints, the Next button and the pause popup. The waits in a test add up, so changing one
 * shifts each check after it. The last suite runs cases 1 to 30 through the lab and compares the
 * scene that follows with the puzzle list.
 */
#include <set>

#include "support/game_test.h"

namespace {

const std::set kPuzzleLevels{2, 5, 7, 8, 12, 15, 16, 21, 23, 26, 27};

class Lab : public GameTest {
protected:
    /// Stops at the end of the fade in, five seconds into the lab's timeline.
    void launchToLab(int level) {
        // A failed ASSERT_EQ in this helper leaves only the helper; the calling test runs on.
        launchToSearch(level);
        for (int number = 1; number <= 9; ++number) game->find(number);
        game->tap(game->spotOf(10));
        game->wait(5 - 1.0 / 60);
        ASSERT_EQ(game->scene(), "All_Lab_View");
    }

    float scanLineY() { return game->node("Lab_Scan_White_line.png").position.y; }
};

TEST_F(Lab, KeepsItsTimeline) {
    launchToLab(3);
    EXPECT_THAT(game->takeEvents(), Contains("effect postmortem.mp3"));
    EXPECT_THAT(game->node("Lab_Scan_Axe_3_14_25_27.png").position, IsAt(622, 360));
    EXPECT_THAT(game->node("Lab_Panal_Axe1.png").position, IsAt(326, 54));
    EXPECT_THAT(game->node("Phase3_Panel_Magnify_10.png").position, IsAt(712, 50));
    EXPECT_TRUE(game->shows("Fingerprint_2.png") && !game->shows("Fingerprint_1.png"));

    // Starting from 5 s, the checks below fall at 7, 9, 12.9, 13.4, 13.7 and 23 s.
    game->wait(2);
    EXPECT_EQ(scanLineY(), 267);
    game->wait(2);
    EXPECT_TRUE(game->shows("Fingerprint_3.png") && !game->shows("Fingerprint_2.png"));
    game->wait(3.9);
    EXPECT_FALSE(game->shows("Lab_Done.png"));
    game->wait(0.5);
    EXPECT_TRUE(game->shows("Lab_Done.png") && !game->shows("Next.png"));
    game->wait(0.3);
    EXPECT_THAT(game->node("Next.png").position, IsAt(937, 51));
    game->wait(9.3);
    EXPECT_EQ(scanLineY(), 449) << "the five sweeps ended at 21 s";
}

TEST_F(Lab, APauseFreezesTheAnalysisUntilASecondAfterResume) {
    launchToLab(1);
    game->wait(1);
    game->tap("Pause.png");
    game->wait(30);
    // Thirty seconds under the popup must not move the line.
    EXPECT_EQ(scanLineY(), 358);

    game->tap("Resume.png");
    game->wait(4.9);
    EXPECT_FALSE(game->shows("Fingerprint_3.png"));
    game->wait(0.1);
    EXPECT_TRUE(game->shows("Fingerprint_3.png"));
}

TEST_F(Lab, APendingScanStartRunsUnderANewPauseButNextStaysBlocked) {
    launchToLab(1);
    // No wait separates the taps, so the second pause begins while the start asked for by the
    // resume is still pending.
    for (const char* button : {"Pause.png", "Resume.png", "Pause.png"}) game->tap(button);
    game->wait(10);
    ASSERT_TRUE(game->shows("Next.png"));
    game->tap("Next.png");
    EXPECT_FALSE(game->isFading());
}

TEST_F(Lab, ThePausePopupRestartsTheSearchOrGoesToTheMap) {
    launchToLab(1);
    game->tap("Pause.png");
    game->tap("Restart.png");
    game->awaitScene("All_Phases", 1);

    // The restart led back to the search, so it has to be finished again to reach the lab's pause
    // popup a second time.
    game->finishSearch();
    game->tap("Pause.png");
    game->tap("Home.png");
    game->awaitScene("Level_Screen", 2);
}

using LabOfCase = NumberedGameTest;

TEST_P(LabOfCase, LeadsToThePuzzleOnlyIfTheCaseHasOne) {
    launchToSearch(GetParam());
    game->finishSearch();
    game->finishLab();
    EXPECT_EQ(game->scene(),
              kPuzzleLevels.contains(GetParam()) ? "All_Puzzle_View" : "All_Gulty_View");
}

INSTANTIATE_TEST_SUITE_P(All, LabOfCase, Range(1, 31), PrintToStringParamName());

}  // namespace
