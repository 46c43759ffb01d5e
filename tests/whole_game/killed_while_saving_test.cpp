#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "support/game_test.h"

using KilledWhileSaving = NumberedGameTest;

// Each press of the hint button saves, so a burst of presses keeps the game saving all the time.
TEST_P(KilledWhileSaving, TheFileAlwaysHoldsAStateThatWasFlushed) {
    constexpr int kKills = 25;
    constexpr int kBurst = 500;
    const std::string stockKey = "Level_1_Get_Hint";
    std::mt19937 chance(static_cast<unsigned>(GetParam()));

    json expected = saveAfter(0);
    expected[stockKey] = 1'000'000;
    writeFile(saveFile, expected.dump());

    for (int kill = 0; kill < kKills; ++kill) {
        launch();
        game->goToMap();
        game->startCase(1);
        game->wait(1);

        player::ChildProcess& process = game->process();
        for (int press = 0; press < kBurst; ++press) process.writeLine("tap 965 51");
        process.readLine();
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 5000));
        process.signal(SIGKILL);
        int answered = 1;
        while (process.readLine()) ++answered;
        EXPECT_EQ(process.errors(), "");
        game.reset();

        // The press that was cut short may or may not have been saved.
        const int stock = expected[stockKey].get<int>() - answered;
        EXPECT_THAT(saved()[stockKey].get<int>(), AnyOf(stock, stock - 1));
        expected[stockKey] = saved()[stockKey];
        ASSERT_EQ(saved(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledWhileSaving, Range(0, 8), PrintToStringParamName());
