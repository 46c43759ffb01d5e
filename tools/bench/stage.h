/*
 * Gives a benchmark a launched game to put scenes on, and times a piece of work against a
 * baseline. A Stage joins an application that runs no scene, an offscreen view and a ScriptedGame;
 * show then puts a scene on and lets it play, while tap and play steer it. The view is a template
 * parameter so that a benchmark can watch the drawing through its own subclass.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/offscreen_view.h"
#include "drive/scripted_game.h"
#include "engine/services.h"

namespace bench {

/// An engine with the real assets and the software renderer, on which any scene can be put.
template <class View = drive::OffscreenView>
struct Stage {
    struct EmptyApplication final : engine::Application {
        void chooseContextAttributes() override {}
        bool launch() override {
            engine::director().createView("bench");
            return true;
        }
        void enterBackground() override {}
        void enterForeground() override {}
    };

    Stage() { desktop::recyclePictureMemory(); }

    void show(engine::Scene* scene, double seconds) {
        engine::director().replaceScene(scene);
        play(seconds);
    }

    // playFrames takes a whole count, so a leftover part of a frame is dropped.
    void play(double seconds) { game.playFrames(engine::fromSeconds(seconds) / engine::kFrame); }

    // Both phases arrive with no frame between or after them. The clock stands still until the
    // next play.
    void tap(engine::Point point) {
        game.runtime().touch(engine::TouchPhase::Began, {0, point});
        game.runtime().touch(engine::TouchPhase::Ended, {0, point});
    }

    // The order of these members matters: the view needs the options' size, and the game refers to
    // all three before it.
    desktop::Options options;
    EmptyApplication application;
    View view{options.size};
    // The final 0 fixes the random source, so that runs can be repeated.
    drive::ScriptedGame game{application, view, options, 0};
};

/// Times two pieces of work by turns, so that the machine's moods hit both alike.
template <class Ours, class Baseline>
void compare(benchmark::State& state, const Ours& ours, const Baseline& baseline) {
    const auto millisecondsOf = [](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    double oursTotal = 0;
    double baselineTotal = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        oursTotal += millisecondsOf(ours);
        baselineTotal += millisecondsOf(baseline);
    }
    // The totals are divided by the iterations, but the ratio needs no division: 900 ms against
    // 300 ms over 200 iterations gives 4.5, 1.5 and a ratio of 3.
    state.counters["ours_ms"] = {oursTotal, benchmark::Counter::kAvgIterations};
    state.counters["baseline_ms"] = {baselineTotal, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = oursTotal / baselineTotal;
}

}  // namespace bench
