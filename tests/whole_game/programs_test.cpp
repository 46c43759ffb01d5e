/*
 * Checks the built programs from outside: how they fail to start, how the driver takes bad
 * commands, and which libraries the game's library needs.
 */
#include "support/game_test.h"

namespace fs = std::filesystem;
using player::ChildProcess;

namespace {

using Programs = GameTest;

// Two steps up from the program's path, to the folder that holds bin, lib and assets.
const fs::path kBuild = fs::path(GAME_PROGRAM).parent_path().parent_path();

TEST_F(Programs, WhatCannotStartSaysWhyAndFails) {
    // An installation that lacks the game's library.
    for (const char* part : {"bin/frostmere", "lib/libfrostmere_engine.so"}) {
        fs::create_directories((scratch / part).parent_path());
        fs::copy(kBuild / part, scratch / part);
    }
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{GAME_PROGRAM}, "no display"},
        {{GAME_PROGRAM, "--assets", scratch / "nowhere"}, "no assets folder"},
        {{scratch / "bin/frostmere", "--assets", kBuild / "assets"}, "libfrostmere.so"},
        {{GAME_PROGRAM, "--fast"}, "--fast"},
        {{GAME_PROGRAM, "--size", "1024"}, "expected WxH"},
        {{GAME_PROGRAM, "--size", "0x768"}, "expected WxH"},
        {{GAME_PROGRAM, "--size", "800x600x2"}, "expected WxH"},
        {{DRIVE_PROGRAM, "--random", "lots"}, "--random"},
    };
    for (const auto& [command, message] : cases) {
        // `env -i` starts the command with an empty environment, so no display is inherited, and
        // HOME points into the scratch folder.
        std::vector<std::string> withoutDisplay{"env", "-i", "HOME=" + (scratch / "").string()};
        withoutDisplay.insert(withoutDisplay.end(), command.begin(), command.end());
        ChildProcess program(withoutDisplay);
        // Zero would mean success, and by shell convention 128 and above stand for death by a
        // signal: 139 is 128 + 11, a segmentation fault. A refusal has to lie between.
        EXPECT_THAT(program.finish(), AllOf(Gt(0), Lt(128))) << message;
        EXPECT_THAT(program.errors(), HasSubstr(message));
    }
}

TEST_F(Programs, TheDriverAnswersABadCommandWithAnErrorAndGoesOn) {
    launch();
    for (const char* command : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1",
                                "tap x y", "nodes please", "shot", "shot /nowhere/a.png", "\xff"}) {
        EXPECT_TRUE(game->ask(command).contains("error")) << command;
    }
    // The progress text still reads zero, so the rejected waits have not moved the game on.
    EXPECT_TRUE(game->shows("0  %"));
}

TEST_F(Programs, TheGameLinksOnlyTheEngineAndTheRuntime) {
    // readelf prints one NEEDED line for each library that this one names directly; what those
    // load in turn is not listed.
    ChildProcess readelf({"readelf", "--dynamic", kBuild / "lib/libfrostmere.so"});
    std::vector<std::string> needed;
    while (const auto line = readelf.readLine()) {
        if (line->find("NEEDED") != std::string::npos) needed.push_back(*line);
    }
    // Each also holds for an empty list, so without the check for emptiness a failed readelf would
    // pass.
    EXPECT_THAT(
        needed,
        AllOf(Not(IsEmpty()),
              Each(ContainsRegex("lib(frostmere_engine|stdc\\+\\+|gcc_s|m|c|asan|ubsan)\\.so"))));
}

}  // namespace
