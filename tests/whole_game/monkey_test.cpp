/*
 * Plays at random from several stages of progress, to show that the game neither breaks, gets
 * stuck, nor records a case that was not played to its results. Random acts are mixed with
 * sensible moves from moveOn, and watch follows both to note scene changes and finished cases.
 * Every 1000 steps the random acts pause, and moveOn alone must reach a results scene. The save is
 * checked at the end against the cases that watch noted.
 */
#include <random>
#include <set>

#include "support/game_test.h"

namespace {

constexpr int kStepsPerSave = 20'000;

/// Does things at random. Blind touches alone would never get past the search, so now and then it
/// also makes the move that a sensible player would.
class Monkey : public NumberedGameTest {
protected:
    float upTo(float most) { return std::uniform_real_distribution<float>(0, most)(chance); }
    bool oneIn(unsigned count) { return chance() % count == 0; }
    // Runs from -20 up to 1044 across and 788 down, so some touches land just outside the 1024 by
    // 768 design area.
    Point anywhere() { return {upTo(1064) - 20, upTo(808) - 20}; }

    Point onSomething() {
        std::vector<SeenNode> nodes = game->nodes();
        std::erase_if(nodes, [this](const SeenNode& node) { return !game->isShown(node); });
        // At least one node must be shown, since a remainder by zero is undefined.
        return nodes[chance() % nodes.size()].position;
    }

    void actAtRandom() {
        // Down, move and up are drawn independently, so a touch may move or end without having
        // begun, or begin twice.
        switch (chance() % 10) {
            case 0:
                return game->tap(anywhere());
            case 1:
            case 2:
                return game->tap(onSomething());
            case 3:
                return game->touch("down", onSomething());
            case 4:
                return game->touch("move", anywhere());
            case 5:
                return game->touch("up", onSomething());
            case 6:
                return game->drag(onSomething(), anywhere());
            case 7:
                game->send("background");
                game->tap(anywhere());
                return game->send("foreground");
            default:
                return game->wait(upTo(1.5));
        }
    }

    /// One sensible move, whatever state the game is in.
    void moveOn() {
        const std::string scene = game->scene();
        if (game->isFading() || scene == "Level_Complet") return game->wait(0.5);
        // These come before the choice by scene, and the first one shown in this order is tapped.
        for (const char* button :
             {"Wrong_Button.png", "Resume.png", "Main_PLay.png", "Arrow.png", "Level5_Ring.png"}) {
            if (game->shows(button)) return game->tap(button);
        }
        if (scene == "Level_Screen") return chooseNextCase();
        if (scene == "All_Phases") return findNextObject();
        if (scene == "All_Lab_View")
            return game->shows("Next.png") ? game->tap("Next.png") : game->wait(1);
        if (scene == "All_Puzzle_View") return game->placePiece(chance() % game->pieces().size());
        if (scene == "All_Gulty_View") return game->accuseCulprit();
        game->wait(1);
    }

    void chooseNextCase() {
        if (game->shows("close_btn.png")) game->tap("close_btn.png");
        const int frontier = saved()["IS_CURENT_LEVEL"];
        // Rounds up to the area of three: case 12 gives 14 / 3 = 4, and case 13 gives 5.
        const bool isOpen = game->node(formatted("NUM_%d.png", (frontier + 2) / 3)).opacity == 255;
        // Case 1 is the fallback when the next case's area is not fully opaque on the map.
        game->startCase(isOpen ? frontier : 1);
    }

    void findNextObject() {
        // Stops at the first object still shown; if none of 1 to 9 is, it tries 10 without a look.
        int number = 1;
        while (number < 10 && !game->isShown(game->hiddenObject(number))) ++number;
        game->find(number);
    }

    /// Notes which case is being played, and which have got as far as their results.
    void watch() {
        // The exchange stores the new scene and returns the old one, so the rest runs only when
        // the scene has changed.
        if (game->scene() == std::exchange(lastScene, game->scene())) return;
        // Skips five characters and reads digits up to the first other character:
        // "Phase12_Find_1.png" would give 12.
        if (lastScene == "All_Phases") playedCase = std::stoi(game->hiddenObject(1).name.substr(5));
        if (lastScene == "Level_Complet") closedCases.insert(playedCase);
        // The first visit to a scene also has it drawn; each picture overwrites the last, as its
        // contents are not compared.
        if (visited.insert(lastScene).second)
            game->send("shot " + (scratch / "drawn.png").string());
    }

    // Seeded with the test's parameter, so the test makes the same draws in each run.
    std::mt19937 chance{static_cast<unsigned>(GetParam())};
    std::string lastScene;
    std::set<std::string> visited;
    int playedCase = 0;
    std::set<int> closedCases;
};

TEST_P(Monkey, BreaksNothingRecordsNoUnplayedCaseAndIsNeverStuck) {
    const int solvedAtStart = GetParam();
    launchToMap(saveAfter(solvedAtStart), {"--random", std::to_string(chance())});

    for (int step = 1; step <= kStepsPerSave; ++step) {
        actAtRandom();
        watch();
        if (oneIn(4)) moveOn();
        // Watched again after the sensible move, or a scene entered by it could be left by the
        // next random act unseen.
        watch();
        if (step % 1000 != 0) continue;

        // Counts moves since the last results scene, and a run already standing on one passes at
        // once.
        for (int moves = 0; game->scene() != "Level_Complet"; ++moves) {
            ASSERT_LT(moves, 300) << "there is no way on from " << game->scene();
            moveOn();
            watch();
        }
    }

    // The run has to end before its final save is read.
    quit();
    const json save = saved();
    for (int level = solvedAtStart + 1; level <= 30; ++level) {
        const bool isRecorded = save[formatted("IS_Level%d_Done", level)];
        EXPECT_TRUE(!isRecorded || closedCases.contains(level)) << level;
        // The recorded cases must be an unbroken row up to GET_LEVEL_NO, with no gap and none
        // beyond it.
        EXPECT_EQ(isRecorded, level <= save["GET_LEVEL_NO"]) << level;
    }
    EXPECT_THAT(visited, IsSupersetOf({"Home_Screen", "All_Puzzle_View", "All_Gulty_View"}));
}

INSTANTIATE_TEST_SUITE_P(CasesSolved, Monkey, Values(0, 4, 11, 22, 30), PrintToStringParamName());

}  // namespace
