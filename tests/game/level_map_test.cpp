/*
 * Starts the game on the level map from prepared saves and checks which levels and areas are open,
 * how many stars each case shows and which touches get through. saveAfter gives the save for a
 * number of solved cases, and a test overrides single keys before launching with it. Areas are
 * opened by naming a level that lies in them.
 */
#include "support/game_test.h"

namespace {

class LevelMap : public GameTest {
protected:
    /// How many of the numbered sprites are unlocked.
    int countOpen(const char* pattern, int count) {
        int open = 0;
        for (int number = 1; number <= count; ++number) {
            // Full opacity is the sign of an unlocked sprite. The list must not be empty, as
            // front() needs at least one node of that name.
            open += game->nodes(formatted(pattern, number)).front().opacity == 255 ? 1 : 0;
        }
        return open;
    }

    bool isPanelOpen() { return game->shows("Level_Screen_Panal.png"); }
};

TEST_F(LevelMap, LevelsOpenInOrderAndAreasByFlagAndStars) {
    struct Case {
        int solved;
        json changes;
        // Expected number of open levels, then of open areas.
        int levels;
        int areas;
    };
    // One level more than the solved ones is open, up to 30. The second area needs three solved
    // cases and 10 stars: 9 stars are too few, and so are two cases with 99 stars. The row with
    // Level_Level5 opens six areas although only one level is open.
    const Case cases[] = {
        {0, json::object(), 1, 1},
        {3, {{"GET_STAR", 9}}, 4, 1},
        {3, {{"GET_STAR", 10}}, 4, 2},
        {2, {{"GET_STAR", 99}}, 3, 1},
        {0, {{"GET_STAR", 50}, {"Level_Level5", true}}, 1, 6},
        {28, {{"GET_STAR", 89}}, 29, 9},
        {30, json::object(), 30, 10},
    };
    for (const auto& [solved, changes, levels, areas] : cases) {
        SCOPED_TRACE(std::to_string(solved) + changes.dump());
        json save = saveAfter(solved);
        save.update(changes);
        launchToMap(save);
        EXPECT_EQ(countOpen("Level_%02d.png", 30), levels);
        EXPECT_EQ(countOpen("NUM_%d.png", 10), areas);
    }
}

TEST_F(LevelMap, StarRowsRateSolvedCasesAndAreClearedBetweenAreas) {
    // One score for the first case of each area; its other two have none.
    const std::pair<int, int> cases[] = {{200, 5}, {89, 4}, {81, 4}, {61, 4}, {41, 3},
                                         {21, 2},  {1, 1},  {0, 0},  {-5, 0}};
    json save = saveAfter(27);
    for (int level = 1; level <= 27; ++level) {
        // Level 4, for instance, takes cases[1], a score of 89 that must show four stars; levels 5
        // and 6 get 0.
        save[formatted("IS_Level_%d_Score", level)] = level % 3 == 1 ? cases[level / 3].first : 0;
    }
    // Case 28 has a score but is not among the 27 solved, so it must show no stars.
    save["IS_Level_28_Score"] = 100;
    launchToMap(save);

    for (int level = 1; level <= 28; level += 3) {
        game->openAreaOf(level);
        const bool isSolved = level < 28;
        EXPECT_EQ(game->countShown("Level_Star.png"), isSolved ? cases[level / 3].second : 0)
            << level;
        EXPECT_EQ(game->countShown("Level_Black.png"), 15);
        // An open panel shields the markers, so the next area can be opened only after this one is
        // closed.
        game->tap("close_btn.png");
    }
}

TEST_F(LevelMap, WhatIsLockedIsSilent) {
    launchToMap(saveAfter(0));
    game->openAreaOf(4);
    EXPECT_FALSE(isPanelOpen());
    game->openAreaOf(1);
    game->tap("Level_02.png");
    // The single sound comes from opening the first area; the locked area and the locked level add
    // none.
    EXPECT_THAT(game->takeEvents(), ElementsAre(kButtonSound));
    EXPECT_EQ(game->scene(), "Level_Screen");
}

TEST_F(LevelMap, TheOpenPanelShieldsTheMarkersAndTheHomeButton) {
    launchToMap(saveAfter(30));
    game->openAreaOf(28);
    // Drops the sound of opening the panel, so that the empty list below speaks only for the two
    // shielded touches.
    game->takeEvents();
    game->openAreaOf(1);
    game->tap(Point{952, 610});
    EXPECT_THAT(game->takeEvents(), IsEmpty());

    // The close button lies partly on the home button.
    game->tap(Point{948, 655});
    EXPECT_FALSE(isPanelOpen() || game->isFading() || game->shows("Level_28.png"));

    game->openAreaOf(28);
    game->tap("NUM_6.png");
    EXPECT_TRUE(game->shows("Phase28_Bg.png")) << "marker 6 lies under the button of case 28";
}

TEST_F(LevelMap, CasesNineAndSixteenStartFromTheirButtonsButNotFromTheOpeningTouch) {
    for (const int level : {9, 16}) {
        launchToMap(saveAfter(30));
        game->openAreaOf(level);
        ASSERT_TRUE(isPanelOpen());
        const SeenNode button = game->nodes(formatted("Level_%02d.png", level)).front();
        // Aims just inside the button's lower edge, at its middle; y grows upwards.
        game->tap(Point{button.position.x, button.box.bottom + 5});
        EXPECT_TRUE(game->shows(formatted("Phase%d_Find_1.png", level)));
    }
}

}  // namespace
