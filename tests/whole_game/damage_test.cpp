/*
 * Starts the game on broken saves, unreadable saves, a full disk and broken assets, and checks
 * that it reports the trouble and can still be played. Most tests prepare the damage, solve a
 * case, and then take stderr through quitWithErrors, since a plain quit would fail on the expected
 * message. The save is compared afterwards with what saveAfter would give, which shows how much
 * progress was kept.
 */
#include <limits>

#include "desktop/installation.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

using Damage = GameTest;

std::string saveWith(const json& changes) {
    json save = saveAfter(3);
    // Top-level keys given in `changes` replace those of a save with three cases solved; the
    // others stay.
    save.update(changes);
    return save.dump();
}

TEST_F(Damage, ADamagedSaveIsReportedAndKeptAndTheGameGoesOn) {
    struct Case {
        std::string text;
        std::string message;
        // Solving case 1 afterwards gives 1 if the game started afresh, and 3 if it kept the rest
        // of the save.
        int solvedAfterwards;
    };
    // The explicit length of 6 in the third text keeps the bytes from the zero on, where a C
    // string would stop.
    const Case cases[] = {
        {"", "not a JSON object", 1},
        {saveAfter(3).dump().substr(0, 500), "not a JSON object", 1},
        {std::string("\x89PNG\0\xff", 6), "not a JSON object", 1},
        {std::string(100'000, '['), "not a JSON object", 1},
        {"[1, 2]", "not a JSON object", 1},
        {saveWith({{"GET_STAR", "many"}, {"Level_Level1", nullptr}}), "\"GET_STAR\" is neither", 3},
        {saveWith({{"GET_STAR", 1LL << 40}}), "\"GET_STAR\" is neither", 3},
        {saveWith({{"GET_STAR", -(1LL << 40)}}), "\"GET_STAR\" is neither", 3},
        {saveWith({{"GET_STAR", 1.5}}), "\"GET_STAR\" is neither", 3},
        {saveWith({{"GET_STAR", true}}), "\"GET_STAR\" has the wrong type", 3},
        {saveWith({{"isRunMoreThanOnce", 1}}), "\"isRunMoreThanOnce\" has the wrong type", 1},
    };
    for (int number = 1; const auto& [text, message, solvedAfterwards] : cases) {
        SCOPED_TRACE(number);
        writeFile(saveFile, text);
        // Not launchToMap, which takes JSON and could not put these broken texts in the file.
        launch();
        game->goToMap();
        game->solveCase(1);
        EXPECT_THAT(quitWithErrors(), HasSubstr(message));
        // The copies from earlier rounds stay in the folder, so the suffix goes up by one each
        // round.
        EXPECT_EQ(readFile(scratch / formatted("save.json.damaged-%d", number++)), text);
        EXPECT_EQ(saved()["GET_LEVEL_NO"], solvedAfterwards);
    }
}

TEST_F(Damage, AReplayUnlocksWhatALostValueHadLocked) {
    // Each lost value is one that the given progress had set: area 2 ends with case 6, so with 8
    // solved its flag was true.
    const std::pair<int, const char*> cases[] = {
        {14, "GET_LEVEL_NO"}, {3, "Level_Level1"}, {8, "Level_Level2"}, {29, "Level_Level9"}};
    for (const auto& [solved, lostKey] : cases) {
        SCOPED_TRACE(lostKey);
        json save = saveAfter(solved);
        save[lostKey] = "x";
        launchToMap(save);
        game->solveCase(1);

        json healed = saveAfter(solved);
        // The replay of case 1 adds five stars and a hint for case 2: with 14 cases solved, the
        // stars go from 70 to 75.
        healed.update({{"GET_STAR", 5 * solved + 5}, {"Level_2_Get_Hint", 4}});
        ASSERT_EQ(saved(), healed);
        // Starting the next case shows that the way to it is open again, not just that the file
        // looks right.
        game->startCase(solved + 1);
        EXPECT_THAT(quitWithErrors(), HasSubstr(lostKey));
    }
}

TEST_F(Damage, NumbersAtTheLimitsAreReportedAndPlayedOnWithoutOverflow) {
    for (const int limit : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        json save = saveAfter(3);
        // Iterating over a JSON object visits its values, so the numbers become the limit while
        // the booleans keep the progress.
        for (json& value : save) value = value.is_number() ? json(limit) : value;
        launchToMap(save);
        game->solveCase(1);
        EXPECT_THAT(quitWithErrors(), HasSubstr(formatted("names %d as the next case", limit)));
        EXPECT_EQ(saved()["IS_CURENT_LEVEL"], limit);
    }
}

TEST_F(Damage, ASaveThatCannotBeReadIsLeftAlone) {
    // A folder in the save's place exists but cannot be read as a file, and anything written into
    // it would show up below.
    fs::create_directory(saveFile);
    launch();
    game->goToMap();
    game->solveCase(1);
    EXPECT_THAT(quitWithErrors(), HasSubstr("cannot read the save"));
    EXPECT_TRUE(fs::is_empty(saveFile));
}

// A limit on the size of files cuts the write short just as a full disk does.
TEST_F(Damage, AFullDiskLeavesTheOldSaveWholeUntilThereIsRoomAgain) {
    launchToSearch(1);
    const auto limitFilesTo = [this](const std::string& bytes) {
        // The colon after the number sets the soft limit alone. The hard limit stays as it was, so
        // the soft one can be raised again later without privileges.
        player::ChildProcess prlimit(
            {"prlimit", "--pid", std::to_string(game->process().id()), "--fsize=" + bytes + ":"});
        ASSERT_EQ(prlimit.finish(), 0) << prlimit.errors();
    };
    limitFilesTo("1000");
    game->wait(1);
    game->tap("Hint.png");
    // The game has gone from 3 hints to 2 while the file still says 3, so the failed write cost
    // neither the play nor the old save.
    EXPECT_TRUE(game->shows("2"));
    EXPECT_EQ(saved(), saveAfter(0));
    EXPECT_FALSE(fs::exists(scratch / "save.json.tmp"));

    // Room must be back before the run ends, so that the hint spent meanwhile can still reach the
    // file.
    limitFilesTo("unlimited");
    EXPECT_THAT(quitWithErrors(), HasSubstr("cannot write the save"));
    EXPECT_EQ(saved()["Level_1_Get_Hint"], 2);
}

TEST_F(Damage, EachMissingOrDamagedAssetIsReportedOnceAndACaseCanStillBeSolved) {
    const fs::path real = desktop::defaultAssetFolder();
    const std::string plist = readFile(real / "Star_effect.plist");
    // No value means that the file is deleted; otherwise the string becomes its new contents. The
    // last entry keeps its plist whole and puts an enormous rate in front of the first key.
    const std::map<std::string, std::optional<std::string>> damaged = {
        {"Main_Bg.png", std::nullopt},
        {"Phase1_Find_1.png", ""},
        {"Lab_Bg.png", readFile(real / "Lab_Bg.png").substr(0, 5000)},
        {"fonts/arial.ttf", std::nullopt},
        {"American Typewriter.ttf", "not a font"},
        {"come-from-stars.mp3", "not music"},
        {"other button.mp3", std::nullopt},
        {"Correct.mp3", ""},
        {"show_snata_1.plist", std::nullopt},
        {"Object_Found_plist.plist", plist.substr(0, 200)},
        {"Star_effect.plist",
         std::string(plist).insert(plist.find("<key>"), "<key>rate</key><real>1e30</real>")},
    };
    // The damage is done to a copy, as other tests use the real folder.
    const fs::path assets = scratch / "assets";
    fs::copy(real, assets, fs::copy_options::recursive);
    std::vector<std::string> expected;
    for (const auto& [name, contents] : damaged) {
        fs::remove(assets / name);
        if (contents) writeFile(assets / name, *contents);
        // Damaged files count as missing here too; only stderr, checked at the end, tells the two
        // apart.
        expected.push_back("missing " + name);
    }

    launch({"--assets", assets});
    game->goToMap();
    game->playToLineup(1);
    game->accuseCulprit();
    game->wait(8);
    game->send("shot " + (scratch / "placeholders.png").string());
    game->awaitScene("Level_Screen");

    std::vector<std::string> events = game->takeEvents();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("missing"); });
    // The match is one to one, so an asset reported twice fails the test just as one left out
    // does.
    EXPECT_THAT(events, UnorderedElementsAreArray(expected));
    const std::string errors = quitWithErrors();
    for (const auto& [name, contents] : damaged) {
        EXPECT_THAT(errors, HasSubstr('"' + name + (contents ? "\" is damaged" : "\" is missing")));
    }
}

}  // namespace
