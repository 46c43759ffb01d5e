/*
 * Checks what surrounds the cases: the first save, the loading bar, the sound switch, adverts and
 * debug output. Each test launches the game itself and stops at the screen it needs; a second
 * launch within a test starts again from the same save file.
 */
#include "support/game_test.h"

using Shell = GameTest;

const std::string kMusic = "music come-from-stars.mp3";

TEST_F(Shell, TheFirstLaunchWritesTheDefaultsAndALaterOneNothing) {
    launch();
    EXPECT_EQ(saved(), saveAfter(0));

    const std::string sparse = R"({"isRunMoreThanOnce":true,"IS_CURENT_LEVEL":1})";
    // This save has the flag of an earlier run but lacks most keys. It must stay as it is to the
    // letter, so a launch may not fill in the gaps.
    writeFile(saveFile, sparse);
    launch();
    quit();
    EXPECT_EQ(readFile(saveFile), sparse);
}

TEST_F(Shell, TheBarCountsTo99AndStandsStillInTheBackground) {
    launch();
    EXPECT_TRUE(game->shows("0  %"));
    // Each pause adds to the one before: the dots are counted at 0, 0.5, 0.8, 1 and 1.5 s, where
    // the row starts over.
    for (const auto& [pause, dots] : {std::pair{0.0, 0}, {0.5, 1}, {0.3, 2}, {0.2, 3}, {0.5, 0}}) {
        game->wait(pause);
        EXPECT_EQ(game->countShown("Loadinddot.png"), dots);
    }

    game->send("background");
    game->wait(30);
    game->send("foreground");
    EXPECT_TRUE(game->shows("14 %"));

    // 1.5 s before the background and 8.6 s after it make 10.1 s; the 30 s between do not count.
    game->wait(8.6);
    EXPECT_TRUE(game->shows("99 %"));
    EXPECT_FALSE(game->isFading());
    game->wait(0.1);
    EXPECT_TRUE(game->isFading());
    EXPECT_THAT(game->takeEvents(), ElementsAre("ad banner", kMusic));
    game->awaitScene("Home_Screen", 1);
}

TEST_F(Shell, TheSoundSwitchHoldsAcrossScenesButNotAcrossLaunches) {
    launch();
    game->awaitScene("Home_Screen");
    game->tap("Sound.png");
    game->takeEvents();

    game->goToMap();
    game->tap("Home_main.png");
    game->awaitScene("Home_Screen", 0.5);
    // No music event on the return home: the switch is still off.
    EXPECT_THAT(game->takeEvents(), ElementsAre("ad admob", "ad banner"));

    game->tap("Mute.png");
    game->tap("Button_More.png");
    EXPECT_THAT(game->takeEvents(), ElementsAre(kMusic, "ad chartboost"));

    game->tap("Sound.png");
    launch();
    game->awaitScene("Home_Screen");
    EXPECT_TRUE(game->shows("Sound.png"));
}

TEST_F(Shell, WithTheSoundOffAWholeCaseIsSilentButForTheStars) {
    // Launches by hand because the switch is on the home screen, where the test has to stop first.
    writeFile(saveFile, saveAfter(1).dump());
    launch();
    game->awaitScene("Home_Screen");
    game->tap("Sound.png");
    game->takeEvents();
    game->goToMap();
    game->playToLineup(2);
    game->accuseCulprit();
    EXPECT_THAT(game->takeEvents(), ElementsAre("ad admob"));

    game->wait(14);
    // Each also accepts an empty list, so the first matcher makes sure that some star sounded.
    EXPECT_THAT(game->takeEvents(), AllOf(Not(IsEmpty()), Each("effect Puzzal_Selection.mp3")));
}

TEST_F(Shell, DebugLinesAppearOnRequest) {
    launch({"--verbose"}, {1280, 720});
    game->goToMap();
    EXPECT_THAT(quitWithErrors(), AllOf(StartsWith("main: frostmere_native_init\n1280\n"),
                                        HasSubstr("WIDTH==1280.000000\nHEIGHT==720.000000\n"),
                                        HasSubstr("GET_LEVEL_NO==Level_SCreen=0\n")));
}
