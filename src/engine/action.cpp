/*
 * Builds actions as flat lists of timed steps and plays them onto a pose. The factories make a
 * single step or a bare length, and the combinators merge such lists through `overlap`, which
 * keeps them sorted by start. `RunningAction` walks its list on each advance, remembers the pose
 * each step began from, and has `Applier` write the blend between that and the target.
 */
#include "engine/action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

Action single(float seconds, Action::Change change, Easing easing = linear) {
    const Duration length = fromSeconds(seconds);
    return {.steps = {{Duration::zero(), length, change, easing}}, .length = length};
}

/// Puts a pose `share` of the way through a change. `std::lerp` is exact at both ends.
struct Applier {
    Pose& pose;
    const Pose& from;
    float share;

    void operator()(const Action::Move& move) const {
        // A parabola that is zero at both ends and peaks halfway: with a height of 40, a share of
        // 0.25 lifts by 30 and 0.5 by 40.
        const float hop = 4 * move.jumpHeight * share * (1 - share);
        pose.position = {std::lerp(from.position.x, move.target.x, share),
                         std::lerp(from.position.y, move.target.y, share) + hop};
    }
    void operator()(const Action::Stretch& stretch) const {
        pose.scale = {std::lerp(from.scale.x, stretch.target.x, share),
                      std::lerp(from.scale.y, stretch.target.y, share)};
    }
    void operator()(const Action::Turn& turn) const {
        pose.rotation = from.rotation + turn.degrees * share;
    }
    void operator()(const Action::FadeOut& /*fade*/) const {
        pose.opacity = opacityOf(static_cast<float>(from.opacity) / kOpaque * (1 - share));
    }
    void operator()(const Action::SetVisible& set) const { pose.visible = set.visible; }
};

}  // namespace

float linear(float time) {
    return time;
}

float sineIn(float time) {
    return 1 - std::cos(time * std::numbers::pi_v<float> / 2);
}

float backOut(float time) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    const float left = time - 1;
    // At time 0 `left` is -1 and the terms cancel to 0; at time 1 it is 0, which leaves exactly 1.
    return 1 + left * left * ((kPull + 1) * left + kPull);
}

Action delay(float seconds) {
    // The length alone holds the time, as `sequence` starts what follows at the length so far.
    return {.steps = {}, .length = fromSeconds(seconds)};
}

Action moveTo(float seconds, Point target, Easing easing) {
    return single(seconds, Action::Move{target}, easing);
}

Action jumpTo(float seconds, Point target, float height) {
    return single(seconds, Action::Move{target, height});
}

Action scaleTo(float seconds, Scale target) {
    return single(seconds, Action::Stretch{target});
}

Action rotateBy(float seconds, float degreesClockwise) {
    return single(seconds, Action::Turn{degreesClockwise});
}

Action fadeOut(float seconds) {
    return single(seconds, Action::FadeOut{});
}

Action show() {
    return single(0, Action::SetVisible{true});
}

Action hide() {
    return single(0, Action::SetVisible{false});
}

Action overlap(Action first, const Action& second, Duration offset) {
    assert(!first.repeatsForever && !second.repeatsForever);
    for (Action::Step step : second.steps) {
        step.start += offset;
        // Steps with equal starts keep `first` ahead of `second`, so the latter has the last word
        // on a shared property. `playSteps` relies on the sorted order.
        const auto place =
            std::ranges::upper_bound(first.steps, step.start, {}, &Action::Step::start);
        first.steps.insert(place, step);
    }
    first.length = std::max(first.length, offset + second.length);
    return first;
}

Action repeat(int times, const Action& action) {
    Action whole;
    for (int i = 0; i < times; ++i) whole = sequence(std::move(whole), action);
    return whole;
}

Action repeatForever(Action action) {
    // With no length, the loop in `advance` would never end.
    assert(action.length > Duration::zero());
    action.repeatsForever = true;
    return action;
}

RunningAction::RunningAction(Action action)
    : action_(std::move(action)), progress_(action_.steps.size()) {}

void RunningAction::advance(Pose& pose, Duration elapsed) {
    time_ += elapsed;
    // Played before wrapping, so that the steps reach their ends. A 1 s action at 1.25 s
    // completes, then starts over at 0.25 s.
    playSteps(pose);
    while (action_.repeatsForever && time_ >= action_.length) {
        time_ -= action_.length;
        // Each round captures its poses afresh, so a repeated `rotateBy` keeps turning onward.
        std::ranges::fill(progress_, Progress{});
        playSteps(pose);
    }
    isFinished_ = time_ >= action_.length;
}

void RunningAction::playSteps(Pose& pose) {
    using enum Progress::Stage;
    for (std::size_t i = 0; i < progress_.size() && action_.steps[i].start <= time_; ++i) {
        const Action::Step& step = action_.steps[i];
        auto& [stage, from] = progress_[i];
        if (stage == Done) continue;
        if (stage == Waiting) from = pose;

        const Duration played = time_ - step.start;
        stage = played < step.length ? Playing : Done;
        // A finished step skips its easing and lands on 1. This also spares a step of zero length,
        // such as `show`, a division by zero.
        const float share =
            stage == Done ? 1 : step.easing(toSeconds(played) / toSeconds(step.length));
        std::visit(Applier{pose, from, share}, step.change);
    }
}

}  // namespace engine
