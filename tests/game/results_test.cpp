/*
 * Solves cases with a chosen number of misses and checks the score, the stars and the moment at
 * which each value reaches the save. A miss costs five points, so one leaves 95 and sixteen leave
 * 20. playToLineup stops short of the verdict, which lets a test follow the time after
 * accuseCulprit.
 */
#include "support/game_test.h"

using Results = GameTest;

TEST_F(Results, RewardAtTheVerdictAndRecordFifteenSecondsLater) {
    launchToMap(saveAfter(2));
    game->playToLineup(3, 1);
    game->accuseCulprit();
    EXPECT_EQ(saved()["Level_4_Get_Hint"], 4);

    game->wait(6);
    EXPECT_TRUE(game->shows("60"));
    game->wait(8.9);
    EXPECT_TRUE(game->shows("95") && game->shows("III"));
    // At 14.9 s the case is not yet recorded, although the next level's hints were saved at the
    // verdict.
    EXPECT_EQ(saved()["GET_LEVEL_NO"], 2);

    game->wait(0.1);
    json expected = saveAfter(3);
    expected.update({{"IS_Level_3_Score", 95}, {"Level_4_Get_Hint", 4}});
    EXPECT_EQ(saved(), expected);
    game->awaitScene("Level_Screen", 1);
}

TEST_F(Results, AReplayAddsItsStarsButLeavesTheFrontierAlone) {
    // The last case, once solved, is both the frontier and the highest completed.
    for (const int solved : {5, 30}) {
        launchToMap(saveAfter(solved));
        game->solveCase(1, 2);
        json expected = saveAfter(solved);
        // The saves hold five stars for each solved case: after 5 cases, 25 become 30.
        expected.update({{"IS_Level_1_Score", 90}, {"GET_STAR", 5 * solved + 5}});
        EXPECT_EQ(saved(), expected);
    }
}

using ResultsAfterMisses = NumberedGameTest;

TEST_P(ResultsAfterMisses, ShowTheSameStarsAsTheMap) {
    // Each pair of neighbours straddles a band: 7 misses leave 65 points and four stars, 8 leave
    // 60 and three.
    const std::map<int, int> starsByMisses{{2, 5},  {3, 4},  {7, 4},  {8, 3}, {11, 3},
                                           {12, 2}, {15, 2}, {16, 1}, {19, 1}};
    launchToMap(saveAfter(0));
    game->playToLineup(1, GetParam());
    game->accuseCulprit();
    game->wait(14);
    const std::vector<SeenNode> stars = game->nodes("Level_complete_Star.png");
    // A star still wider than 100 has not been revealed yet.
    const auto isRevealed = [](const SeenNode& star) { return star.width() <= 100; };
    EXPECT_EQ(std::ranges::count_if(stars, isRevealed), starsByMisses.at(GetParam()));

    game->awaitScene("Level_Screen");
    game->openAreaOf(1);
    EXPECT_EQ(game->countShown("Level_Star.png"), starsByMisses.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BandEdges, ResultsAfterMisses, Values(2, 3, 7, 8, 11, 12, 15, 16, 19),
                         PrintToStringParamName());
