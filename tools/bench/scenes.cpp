// What each scene costs to build, against only decoding its pictures, and what it allocates once
// it stands.
#include <SDL_image.h>

#include <set>

#include "bench/allocations.h"
#include "bench/stage.h"
#include "engine/sprite.h"
#include "game/lab/all_lab_view.h"
#include "game/lab/all_puzzle_view.h"
#include "game/levels/level_complet.h"
#include "game/levels/level_screen.h"
#include "game/lineup/all_gulty_view.h"
#include "game/search/all_phases.h"
#include "game/search/crime_scenes.h"
#include "game/shell/home_screen.h"
#include "game/shell/progress.h"

namespace bench {
namespace {

using namespace game;
using CreateScene = engine::Scene* (*)();

/// One that has a puzzle.
constexpr int kPlayedLevel = 2;

void buildScene(benchmark::State& state, CreateScene createScene) {
    // The level has to be set before createScene runs. This first scene serves only to collect
    // picture files, and the set keeps each file once however many sprites share it, so the
    // baseline decodes none twice.
    Stage stage;
    Get_Level_No = kPlayedLevel;
    std::set<std::filesystem::path> pictures;
    createScene()->inDrawingOrder([&](const engine::Node& node) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            pictures.insert(stage.options.assets / sprite->image());
        }
    });

    // The frame's end releases the scene before, so that no picture is found already loaded.
    const auto build = [&] {
        stage.game.playFrames(1);
        createScene();
    };
    const auto decode = [&] {
        // Reads and decodes each file anew on every iteration. A file that fails to load gives
        // null, which SDL_FreeSurface ignores.
        for (const auto& file : pictures) SDL_FreeSurface(IMG_Load(file.c_str()));
    };
    compare(state, build, decode);
}

/// Counts over 50 frames in which all moves but no label changes its text.
void steadyFrames(benchmark::State& state, CreateScene createScene) {
    Stage stage;
    Get_Level_No = kPlayedLevel;
    // The count that follows takes in creating the scene, putting it on and the two seconds of
    // frames that show plays, not the construction alone.
    const std::size_t beforeBuilding = allocationCount();
    stage.show(createScene(), 2);
    state.counters["allocations_to_build"] =
        static_cast<double>(allocationCount() - beforeBuilding);
    // Only the search scene gets touches: the same first tap as in busiestFrame, then one object
    // of this level.
    if (createScene == All_Phases::createScene) {
        stage.tap({965, 51});
        stage.tap(nth(kCrimeScenes, kPlayedLevel).objectPoints[0]);
    }

    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Read anew in each iteration, so that whatever the benchmark library allocates between
        // iterations is left out. The draw is asked for separately because playFrames doesn't
        // draw.
        const std::size_t before = allocationCount();
        stage.game.playFrames(1);
        stage.game.runtime().draw();
        allocations += allocationCount() - before;
    }
    // This is the total over the run and not a mean: one allocation in each of the 50 frames shows
    // as 50.
    state.counters["allocations"] = static_cast<double>(allocations);
}

// The initialiser runs before main, so the benchmarks are registered by the time the library looks
// for them. Two functions times seven scenes make 14, with names such as "steadyFrames/lab".
const bool kRegistered = [] {
    const std::pair<std::string, CreateScene> scenes[] = {
        {"home", Home_Screen::createScene},       {"map", Level_Screen::createScene},
        {"search", All_Phases::createScene},      {"lab", All_Lab_View::createScene},
        {"puzzle", All_Puzzle_View::createScene}, {"lineup", All_Gulty_View::createScene},
        {"results", Level_Complet::createScene},
    };
    for (const auto& [kind, run] :
         {std::pair{"buildScene/", &buildScene}, {"steadyFrames/", &steadyFrames}}) {
        for (const auto& [name, createScene] : scenes) {
            benchmark::RegisterBenchmark((kind + name).c_str(), run, createScene)
                ->Iterations(50)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace bench
