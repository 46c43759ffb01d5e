/*
 * Runs one copy of the game at a time on a save file that the test may write first. A search
 * starts by way of the map, and the map by way of a plain launch. Before a new run starts, quit
 * ends the old one and checks its exit status and stderr.
 */
#include "support/game_test.h"

#include <algorithm>

json saveAfter(int solved) {
    json save = {{"isRunMoreThanOnce", true},
                 {"GET_LEVEL_NO", solved},
                 {"IS_CURENT_LEVEL", std::min(solved + 1, 30)},
                 {"GET_STAR", 5 * solved}};
    for (int level = 1; level <= 30; ++level) {
        save[formatted("IS_Level%d_Done", level)] = level <= solved;
        save[formatted("Level_%d_Get_Hint", level)] = 3;
        if (level <= solved) save[formatted("IS_Level_%d_Score", level)] = 100;
    }
    // An area covers three cases: with 7 solved, areas 1 and 2 are done, but area 3 needs case 9.
    for (int area = 1; area <= 9; ++area)
        save[formatted("Level_Level%d", area)] = 3 * area <= solved;
    return save;
}

void GameTest::launch(const std::vector<std::string>& options, engine::Size size) {
    quit();
    std::vector<std::string> withSave = options;
    withSave.insert(withSave.end(), {"--save", saveFile});
    game = std::make_unique<player::Player>(withSave, size);
}

void GameTest::launchToMap(const json& save, const std::vector<std::string>& options,
                           engine::Size size) {
    // This must come before the write, or the old run could still save over the new contents.
    quit();
    writeFile(saveFile, save.dump());
    launch(options, size);
    game->goToMap();
    game->takeEvents();
}

void GameTest::launchToSearch(int level, engine::Size size) {
    launchToMap(saveAfter(level - 1), {}, size);
    game->startCase(level);
    game->takeEvents();
}

void GameTest::quit() {
    if (game) {
        EXPECT_EQ(quitWithErrors(), "");
    }
}

std::string GameTest::quitWithErrors() {
    // The move leaves `game` null, so the quit in TearDown then has nothing to end.
    const auto ended = std::move(game);
    const int status = ended->process().finish();
    EXPECT_EQ(status, 0) << ended->process().errors();
    return ended->process().errors();
}
