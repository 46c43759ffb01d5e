/*
 * Plays all thirty cases in order from no save, at two screen sizes, then checks the map and the
 * final save against the model that saveAfter builds.
 */
#include "support/game_test.h"

namespace {

class Campaign : public GameTest {
protected:
    void playFromNoSaveToTheFinalMap(engine::Size size) {
        // The second launch finds the save that the first one left after case 4, so progress has
        // to survive a restart.
        for (const auto& [first, last] : {std::pair{1, 4}, {5, 30}}) {
            launch({}, size);
            game->goToMap();
            for (int level = first; level <= last; ++level) game->solveCase(level);
            EXPECT_THAT(game->takeEvents(), Not(Contains(StartsWith("missing"))));
        }

        // Levels 1, 4, 7 and so on to 28 are the first of each group of three.
        for (int level = 1; level <= 30; level += 3) {
            game->openAreaOf(level);
            // Three cases with five stars each make 15.
            EXPECT_EQ(game->countShown("Level_Star.png"), 15) << level;
            EXPECT_EQ(game->node(formatted("Level_%02d.png", level + 1)).opacity, 255);
            game->tap("close_btn.png");
        }

        // Full marks earn a hint for each case after the first.
        json expected = saveAfter(30);
        for (int level = 2; level <= 30; ++level)
            expected[formatted("Level_%d_Get_Hint", level)] = 4;
        EXPECT_EQ(saved(), expected);
        EXPECT_EQ(saved()["GET_STAR"], 150);
    }
};

TEST_F(Campaign, AtTheDesignSize) {
    playFromNoSaveToTheFinalMap(kDesignSize);
}

TEST_F(Campaign, OnAWideScreen) {
    playFromNoSaveToTheFinalMap(kWideSize);
}

}  // namespace
