/*
 * Plays the search scene and checks scoring, the flight of found objects, the countdown, pausing,
 * hints and what is saved. A found object adds 10 points and a miss takes 5, so the expected
 * labels can be worked out from the taps. Tests read the screen through shows and node, sounds and
 * ads through takeEvents, which also empties the list, and the save through saved.
 */
#include "support/game_test.h"

namespace {

const std::string kFoundSound = "effect Right_object_found_3.mp3";

class Search : public GameTest {
protected:
    void miss(int times) {
        // The spot is looked up anew for each tap, as the objects may have moved.
        for (int i = 0; i < times; ++i) game->tap(game->emptySpot());
    }

    /// The middle of where the boxes of two objects overlap.
    Point overlapOf(int first, int second) {
        const player::Box a = game->hiddenObject(first).box;
        const player::Box b = game->hiddenObject(second).box;
        EXPECT_TRUE(a.intersects(b));
        // The overlap runs from the larger left edge to the smaller right one: for 0 to 10 and 6
        // to 20 that is 6 to 10, with its middle at 8. Heights work the same way.
        return {(std::max(a.left, b.left) + std::min(a.right, b.right)) / 2,
                (std::max(a.bottom, b.bottom) + std::min(a.top, b.top)) / 2};
    }

    // Leaves the game paused, so a caller can go on with the popup's buttons.
    void expectPauseToWork() {
        game->wait(1.1);
        game->tap("Pause.png");
        EXPECT_TRUE(game->shows("Resume.png"));
    }
};

TEST_F(Search, AFoundObjectFliesToItsIconWhichGivesWayToThePartners) {
    launchToSearch(1, kWideSize);
    // The window has the wide size, so the design position is converted before it is compared.
    const Point slot = game->design({813, 50});
    game->wait(0.7);
    EXPECT_EQ(game->node("Phase1_Panel_Magnify_5.png").position, slot);
    // Object 10 is a partner of object 5: its icon takes over the slot only when 5 has arrived.
    EXPECT_FALSE(game->shows("Phase1_Panel_Magnify_10.png"));

    game->tap(game->spotOf(5));
    EXPECT_THAT(game->takeEvents(), ElementsAre(kFoundSound));
    EXPECT_TRUE(game->shows("+10") && game->shows("10 / 100") && !game->shows("00 / 100 "));

    game->wait(1.95);
    EXPECT_NEAR(game->hiddenObject(5).position.y, slot.y, 30);
    EXPECT_THAT(game->node("Object_Found_plist.plist").position, IsAt(slot.x, slot.y - 100));
    EXPECT_FALSE(game->shows("+10"));

    game->wait(0.55);
    EXPECT_FALSE(game->shows("Phase1_Find_5.png") || game->shows("Phase1_Panel_Magnify_5.png"));
    EXPECT_EQ(game->node("Phase1_Panel_Magnify_10.png").position, slot);
}

TEST_F(Search, AnObjectInFlightNeitherScoresNorCosts) {
    launchToSearch(1);
    const player::Box box = game->hiddenObject(1).box;
    // A point just inside the lower left corner of the box. The first tap finds the object; the
    // later ones meet it, or the place it left, during the flight.
    const Point foot{box.left + 5, box.bottom + 1};
    for (int tap = 0; tap < 4; ++tap) {
        game->tap(foot);
        game->wait(0.2);
    }
    game->wait(0.4);
    game->tap(game->hiddenObject(1).position);
    EXPECT_TRUE(game->shows("10 / 100"));
    EXPECT_THAT(game->takeEvents(), ElementsAre(kFoundSound));

    game->wait(2);
    game->finishSearch();
    quit();
    // A full score shows that none of the extra taps cost points.
    EXPECT_EQ(saved()["IS_Level_1_Score"], 100);
}

// In case 13, the flight of object 1 passes over object 4.
TEST_F(Search, AnObjectInFlightDoesNotShadowAnother) {
    launchToSearch(13);
    game->wait(1);
    game->tap(game->spotOf(1));
    const Point spot = game->spotOf(4);
    // Steps frame by frame until the flying object covers the spot. The limit of 120 frames, two
    // seconds, ends the test if that never happens.
    for (int frame = 0; !game->hiddenObject(1).box.contains(spot); ++frame) {
        ASSERT_LT(frame, 120) << "object 1 never crossed object 4";
        game->wait(1.0 / 60);
    }
    game->tap(spot);
    EXPECT_TRUE(game->shows("20 / 100"));
}

TEST_F(Search, APartnerIsAMissUntilItIsUnlockedEvenByTheSameTouch) {
    launchToSearch(16);
    game->find(2);
    game->tap(game->spotOf(10));
    // Ten points for object 2, less five for touching object 10 while it is still locked.
    EXPECT_TRUE(game->shows("05 / 100"));

    // Object 1 unlocks object 6, and the same touch then finds both: 5 + 20 = 25.
    game->tap(overlapOf(1, 6));
    EXPECT_TRUE(game->shows("25 / 100"));
    game->wait(2.5);
    EXPECT_FALSE(game->shows("Phase16_Panel_1.png") || game->shows("Phase16_Panel_6.png"));
}

TEST_F(Search, TheStripsIgnoreTouchesButTheMoreButtonsLowerHalfCosts) {
    launchToSearch(1);
    game->find(1);
    game->takeEvents();
    // The score stays at 10, so none of these touches counts as a miss.
    for (const Point edge : {Point{600, 135}, {512, 650}, {0, 400}, {1024, 300}}) game->tap(edge);
    EXPECT_TRUE(game->shows("10 / 100"));

    // Ten units below the ignored point, one touch both opens the advert and costs five points.
    game->tap(Point{512, 640});
    EXPECT_THAT(game->takeEvents(), ElementsAre("ad chartboost"));
    EXPECT_TRUE(game->shows("05 / 100"));
}

TEST_F(Search, OnlyGainsAreSavedAndMinusTenEndsTheAttempt) {
    launchToSearch(1);
    game->find(1);
    // 10 - 15 = -5, which is shown as zero and does not end the attempt; the fourth miss brings
    // -10 and the popup.
    miss(3);
    EXPECT_TRUE(game->shows("00 / 100 ") && !game->shows("-5 / 100"));
    EXPECT_FALSE(game->shows("Wrong_Panal.png"));
    miss(1);
    EXPECT_TRUE(game->shows("Wrong_Panal.png"));

    game->takeEvents();
    game->tap(game->spotOf(2));
    game->tap("Hint.png");
    game->tap("Pause.png");
    EXPECT_THAT(game->takeEvents(), IsEmpty());

    game->wait(60);
    EXPECT_EQ(game->countShown("Wrong_Panal.png"), 2) << "the countdown runs on under the popup";
    game->tap("Wrong_Button.png");
    game->awaitScene("All_Phases", 0.5);
    expectPauseToWork();
    quit();
    // The 10 points were saved when gained, and the later losses did not lower them.
    EXPECT_EQ(saved()["IS_Level_1_Score"], 10);
}

TEST_F(Search, AReplayReplacesTheScoreOnlyByFinishingTheSearch) {
    launchToMap(saveAfter(1));
    game->startCase(1);
    for (int number = 1; number <= 9; ++number) game->find(number);
    game->send("background");
    // The attempt stands at 90, but going to the background must not overwrite the earlier 100.
    EXPECT_EQ(saved()["IS_Level_1_Score"], 100);

    game->send("foreground");
    // Finds what is left with three misses: 100 - 15 = 85, which replaces the better score because
    // the search is finished.
    game->finishSearch(3);
    quit();
    EXPECT_EQ(saved()["IS_Level_1_Score"], 85);
}

TEST_F(Search, TheCountdownEndsAfterSixtySecondsOfUnpausedPlay) {
    launchToSearch(1);
    EXPECT_TRUE(game->shows("00 : 00"));
    game->wait(10.9);
    game->tap("Pause.png");
    // The pause outlasts the whole countdown, yet the clock still shows 50 seconds, and a touch on
    // an object finds nothing.
    game->wait(100);
    game->tap(game->spotOf(2));
    EXPECT_TRUE(game->shows("00 : 50") && game->shows("00 / 100 "));

    game->tap("Resume.png");
    EXPECT_FALSE(game->shows("BlackBg.png") || game->shows("PausePopup.png"));
    game->wait(49.9);
    EXPECT_TRUE(game->shows("00 : 01"));
    game->wait(0.1);
    EXPECT_TRUE(game->shows("01 : 00") && game->shows("Wrong_Button.png"));
}

TEST_F(Search, TimeRunningOutUnderTheOutgoingFadeOpensNoPopup) {
    launchToSearch(1);
    miss(2);
    // Two misses have already opened the popup. 59.7 s here and 0.4 s after the tap take the
    // countdown past its end while the scene fades out.
    game->wait(59.7);
    game->tap("Wrong_Button.png");
    game->wait(0.4);
    EXPECT_EQ(game->countShown("Wrong_Panal.png"), 1);
    game->awaitScene("All_Phases", 0.1);
    expectPauseToWork();
}

TEST_F(Search, ThePausePopupRestartsTheCaseOrGoesToTheMap) {
    launchToSearch(4);
    game->find(1);
    expectPauseToWork();
    game->tap("Restart.png");
    game->awaitScene("All_Phases", 1);
    EXPECT_TRUE(game->shows("Phase4_Find_1.png") && game->shows("00 / 100 "));

    expectPauseToWork();
    game->takeEvents();
    game->tap("Home.png");
    game->wait(1.9);
    EXPECT_TRUE(game->isFading());
    game->awaitScene("Level_Screen", 0.1);
    EXPECT_THAT(game->takeEvents(), ElementsAre(kButtonSound, "ad admob"));
}

TEST_F(Search, AHintMarksTheFirstUnfoundObjectAndStaysSpent) {
    launchToSearch(7);
    game->find(1);
    game->tap("Hint.png");
    game->tap("Hint.png");
    // Object 1 is found, so the mark goes to object 2.
    EXPECT_EQ(game->node("HInt_particals.plist").position, game->hiddenObject(2).position);
    EXPECT_EQ(saved()["Level_7_Get_Hint"], 1);

    launch();
    game->goToMap();
    game->startCase(7);
    EXPECT_TRUE(game->shows("1"));
    game->wait(1);
    game->takeEvents();
    game->tap("Hint.png");
    // With one hint left, both taps sound, but the count stops at 0 and there is still a single
    // mark.
    game->tap("Hint.png");
    EXPECT_THAT(game->takeEvents(), ElementsAre("effect Hint_btn.mp3", "effect Hint_btn.mp3"));
    EXPECT_TRUE(game->shows("0"));
    EXPECT_EQ(game->countShown("HInt_particals.plist"), 1);
}

}  // namespace
