/*
 * Plays to the lineup and checks whom the player can accuse, and when. An accusation counts once
 * three different cards are ticked; a wrong one leads back to the search, the right one on to the
 * results. The conviction test runs once for each of thirty variants, picked through the --random
 * option.
 */
#include "support/game_test.h"

namespace {

class Lineup : public NumberedGameTest {
protected:
    void launchToLineup(int variant) {
        // Variant 1 passes 3000 and variant 30 passes 3029.
        launchToMap(saveAfter(0), {"--random", std::to_string(3000 + variant - 1)});
        game->playToLineup(1);
        game->takeEvents();
    }
};

TEST_P(Lineup, ConvictsOnlyTheSuspectWhoBestMatchesTheCards) {
    launchToLineup(GetParam());
    // Best match first, so index 0 is the culprit. The list is read once, so the test relies on
    // finding the same lineup again after each wrong verdict.
    const std::vector<SeenNode> suspects = game->suspectsByMatch();

    for (const SeenNode& innocent : {suspects[1], suspects[2]}) {
        game->tickClues();
        game->tap(innocent.position);
        EXPECT_EQ(game->takeEvents().back(), "effect wrong answer.mp3");
        EXPECT_FALSE(game->shows("Tick.png"));

        game->tap("Wrong_Button.png");
        game->awaitScene("All_Phases", 0.5);
        game->finishSearch();
        game->finishLab();
    }

    game->accuseCulprit();
    EXPECT_THAT(game->takeEvents(), Contains("effect Correct.mp3"));
    game->wait(1);
    EXPECT_THAT(game->node(suspects[0].name).position, IsAt(500, 277));
    EXPECT_FALSE(game->shows(suspects[1].name) || game->shows(suspects[2].name));
    EXPECT_TRUE(game->shows("Gulty_Jail.png") && !game->shows("Gulty_Panel.png"));
    game->awaitScene("Level_Complet", 4);
}

INSTANTIATE_TEST_SUITE_P(Variants, Lineup, Range(1, 31), PrintToStringParamName());

TEST_F(Lineup, NobodyCanBeAccusedBeforeAllThreeCardsAreTickedNorAfterAVerdict) {
    // A TEST_F has no parameter to read, so the variant is given outright.
    launchToLineup(1);
    const Point culprit = game->node("Criminal_10.png").position;
    // The ring card is tapped twice but counts once: two ticks remain, and the three taps on the
    // culprit do nothing.
    for (const char* card : {"Gulty_Clue_Ring.png", "Gulty_Clue_Ring.png", "Gulty_Gen_Male.png"}) {
        game->tap(card);
        game->tap(culprit);
    }
    EXPECT_EQ(game->countShown("Tick.png"), 2);
    EXPECT_THAT(game->takeEvents(), ElementsAre(kButtonSound, kButtonSound, kButtonSound));

    game->tap("Gulty_Find_Green-eye.png");
    game->tap("Criminal_2.png");
    // The verdict has fallen, so even the culprit no longer reacts.
    game->tap(culprit);
    EXPECT_THAT(game->takeEvents(), ElementsAre(kButtonSound, "effect wrong answer.mp3"));
}

TEST_F(Lineup, ThePanelAccusesNobodyButThePortraitDoesRightDownToIt) {
    launchToLineup(1);
    game->tickClues();
    game->takeEvents();
    for (const Point onPanel : {Point{200, 120}, {340, 109}, {252, 135}}) game->tap(onPanel);
    EXPECT_THAT(game->takeEvents(), IsEmpty());

    // One unit above the last point on the panel, the portrait takes the touch.
    game->tap(Point{252, 136});
    EXPECT_THAT(game->takeEvents(), ElementsAre("effect wrong answer.mp3"));
}

}  // namespace
