#pragma once

#include <memory>
#include <vector>

#include "engine/duration.h"

namespace engine {

class Node;

/// A member function that a timer calls, with the timer's period in seconds.
using TimerCallback = void (Node::*)(float);

/// Runs all timers. Each belongs to a node and a callback, and counts only while that node runs.
class Scheduler {
public:
    enum class Repeat { Once, Forever };

    /// A timer that exists already keeps the time at which it is next due.
    void request(Node& owner, TimerCallback callback, Duration period, Repeat repeat);
    void cancel(const Node& owner, TimerCallback callback);

    /// Makes the calls that have come due: the earliest first, and ties in the order of request.
    void advance(Duration elapsed);

private:
    struct Timer {
        std::weak_ptr<Node> owner;
        TimerCallback callback;
        Duration period;
        Duration remaining;
        Repeat repeat;
        bool isCounting = false;  // Not until the frame after its request.
    };
    using Timers = std::vector<Timer>;

    Timers::iterator find(const Node& owner, TimerCallback callback);
    Timers::iterator nextDue();

    Timers timers_;  // In the order of request.
};

}  // namespace engine
