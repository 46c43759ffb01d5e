/*
 * Plays past the search and the lab to the puzzle scene and checks its two kinds. In a jigsaw each
 * piece has to be dragged to its spot before the arrow appears; in a ring puzzle, debris can be
 * dragged away and a touch on the ring goes on. Both suites are aliases of one fixture, and pieces
 * are addressed by their index, which must stay the same while they move.
 */
#include "support/game_test.h"

namespace {

class Puzzle : public NumberedGameTest {
protected:
    /// Stops a second after the scene has started, as the pieces set off.
    void launchToPuzzle(int level) {
        launchToSearch(level);
        game->finishSearch();
        game->finishLab();
        game->takeEvents();
    }

    // The arrow appears only with completion, so it serves as the sign of it.
    bool isComplete() { return game->shows("Arrow.png"); }
};

using Jigsaw = Puzzle;

TEST_P(Jigsaw, IsCompleteOnlyWhenEveryPieceLiesOnItsSpot) {
    launchToPuzzle(GetParam());
    // Gives the pieces time to arrive, so that the positions read next are their homes.
    game->wait(0.5);
    const std::vector<SeenNode> atHome = game->pieces();
    const std::vector<SeenNode> markers = game->nodes("CloseSelected.png");
    ASSERT_THAT(atHome, SizeIs(GetParam() == 27 ? 6 : 4));

    game->placePiece(0);
    // Seven placements of one piece, more than any of these puzzles has pieces, must not pass for
    // a complete set.
    for (int again = 0; again < 6; ++again) {
        game->placePiece(0);
        game->tap(Point{5, 5});
    }
    game->tap("Arrow.png");
    EXPECT_FALSE(isComplete() || game->isFading());

    // Dragged off its spot, the piece returns home and counts as missing again.
    game->drag(markers[0].position, {1020, 760});
    EXPECT_EQ(game->pieces()[0].position, atHome[0].position);
    for (std::size_t index = 1; index < atHome.size(); ++index) {
        game->tap(atHome[index].position);
        EXPECT_EQ(game->pieces()[index].position, atHome[index].position)
            << "a tap must not place it";
        game->placePiece(index);
    }
    EXPECT_FALSE(isComplete()) << "the first piece was sent home";

    // A drop 25 units off in both directions still counts as on the spot.
    game->drag(atHome[0].position, markers[0].position + Point{25, -25});
    EXPECT_TRUE(isComplete());
    EXPECT_FALSE(game->shows(atHome[0].name));

    game->drag(markers[0].position, {1020, 760});
    EXPECT_TRUE(isComplete()) << "it stays complete";
    game->tap("Arrow.png");
    game->awaitScene("All_Gulty_View", 5);
}

INSTANTIATE_TEST_SUITE_P(All, Jigsaw, Values(2, 7, 8, 15, 16, 21, 26, 27),
                         PrintToStringParamName());

TEST_F(Puzzle, APiecePickedInFlightFollowsTheFinger) {
    launchToPuzzle(2);
    game->wait(0.25);
    game->touch("down", game->pieces()[0].position);
    game->touch("move", {500, 650});
    // No "up" is sent. By now the flight would be over, so the piece must have left it for the
    // finger.
    game->wait(1);
    EXPECT_THAT(game->pieces()[0].position, IsAt(500, 650));
    EXPECT_THAT(game->takeEvents(), ElementsAre("effect Puzzal_Selection.mp3"));
}

using Ring = Puzzle;

TEST_P(Ring, ItsDebrisStaysWhereItIsDroppedAndTouchingTheRingGoesOn) {
    launchToPuzzle(GetParam());
    game->drag({460, 296}, {100, 600});
    EXPECT_EQ(game->nodes().back().name, "Level5_Part_15.png");
    EXPECT_THAT(game->nodes().back().position, IsAt(100, 600));
    game->tap("Arrow.png");
    EXPECT_FALSE(game->isFading());

    // Measured before the tap, which enlarges the ring by half.
    const float width = game->node("Level5_Ring.png").width();
    game->tap("Level5_Ring.png");
    EXPECT_EQ(game->node("Level5_Ring.png").width(), 1.5f * width);
    game->awaitScene("All_Gulty_View", 5);
}

INSTANTIATE_TEST_SUITE_P(All, Ring, Values(5, 12, 23), PrintToStringParamName());

}  // namespace
