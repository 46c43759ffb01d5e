#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/duration.h"
#include "engine/geometry.h"

namespace engine {

/// The properties of a node that actions change.
struct Pose {
    Point position;  ///< Of the centre, relative to the parent.
    Scale scale;
    float rotation = 0;  ///< Degrees clockwise.
    std::uint8_t opacity = kOpaque;
    bool visible = true;
};

/// Maps a share of a step's time (0 to 1) to a share of its way.
using Easing = float (*)(float);

float linear(float time);
float sineIn(float time);
float backOut(float time);

/// A change of pose over time. However it was composed, it is one flat list of timed steps.
struct Action {
    struct Move {
        Point target;
        float jumpHeight = 0;
    };
    struct Stretch {
        Scale target;
    };
    struct Turn {
        float degrees = 0;
    };
    struct FadeOut {};
    struct SetVisible {
        bool visible = true;
    };
    using Change = std::variant<Move, Stretch, Turn, FadeOut, SetVisible>;

    struct Step {
        Duration start;
        Duration length;
        Change change;
        Easing easing = linear;
    };

    std::vector<Step> steps;  ///< In the order of their starts.
    Duration length{};
    bool repeatsForever = false;
};

Action delay(float seconds);
Action moveTo(float seconds, Point target, Easing easing = linear);

/// A move with one hop, `height` pixels high.
Action jumpTo(float seconds, Point target, float height);
Action scaleTo(float seconds, Scale target);
Action rotateBy(float seconds, float degreesClockwise);
Action fadeOut(float seconds);
Action show();
Action hide();

/// `first`, and `second` from `offset` after its start.
Action overlap(Action first, const Action& second, Duration offset);

/// One after the other.
template <class... Rest>
Action sequence(Action first, const Rest&... rest) {
    ((first = overlap(first, rest, first.length)), ...);
    return first;
}

/// All at once.
template <class... Rest>
Action spawn(Action first, const Rest&... rest) {
    ((first = overlap(first, rest, Duration::zero())), ...);
    return first;
}

Action repeat(int times, const Action& action);

/// Only for the outermost action, which must take some time.
Action repeatForever(Action action);

/// An action on its way.
class RunningAction {
public:
    explicit RunningAction(Action action);

    void advance(Pose& pose, Duration elapsed);
    bool isFinished() const { return isFinished_; }

private:
    struct Progress {
        enum class Stage { Waiting, Playing, Done };
        Stage stage = Stage::Waiting;
        Pose from;
    };

    void playSteps(Pose& pose);

    Action action_;
    std::vector<Progress> progress_;  // One for each step.
    Duration time_{};
    bool isFinished_ = false;
};

}  // namespace engine
