// The driver's resident memory over a whole campaign.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "player/player.h"

namespace bench {
namespace {

/// `field` is one of the sizes in a process's status, such as "VmRSS:".
double megabytesOf(player::Player& game, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(game.process().id()) + "/status");
    for (std::string word; status >> word && word != field;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

void campaignMemory(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        player::Player game;
        game.goToMap();
        for (int level = 1; level <= 30; ++level) {
            game.solveCase(level);
            if (level == 3) state.counters["after_3_MB"] = megabytesOf(game, "VmRSS:");
        }
        state.counters["after_30_MB"] = megabytesOf(game, "VmRSS:");
        state.counters["peak_MB"] = megabytesOf(game, "VmHWM:");
    }
    state.counters["ratio"] = state.counters["after_30_MB"] / state.counters["after_3_MB"];
}

BENCHMARK(campaignMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
