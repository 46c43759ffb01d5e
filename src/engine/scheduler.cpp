/*
 * Counts timers down and calls those that are due. `advance` drops timers of dead nodes, takes the
 * elapsed time off those whose node is running, and then makes one call at a time until none is
 * due.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void Scheduler::request(Node& owner, TimerCallback callback, Duration period, Repeat repeat) {
    // A period of zero would never finish catching up.
    if (repeat == Repeat::Forever) period = std::max(period, Duration(1));

    if (const auto existing = find(owner, callback); existing != timers_.end()) {
        // The time remaining stays: with 0.3 s to go, a repeating timer changed to 2 s is called
        // in 0.3 s, then every 2 s.
        existing->period = period;
    } else {
        timers_.push_back({owner.weak_from_this(), callback, period, period, repeat});
    }
}

void Scheduler::cancel(const Node& owner, TimerCallback callback) {
    if (const auto timer = find(owner, callback); timer != timers_.end()) timers_.erase(timer);
}

void Scheduler::advance(Duration elapsed) {
    std::erase_if(timers_, [](const Timer& timer) { return timer.owner.expired(); });
    for (Timer& timer : timers_) {
        timer.isCounting = timer.owner.lock()->isRunning();
        if (timer.isCounting) timer.remaining -= elapsed;
    }

    // A callback may cancel or request any timer, so the next one is looked up afresh each time.
    for (auto timer = nextDue(); timer != timers_.end(); timer = nextDue()) {
        // A copy, as the callback may change the list and move or remove the timer.
        const Timer call = *timer;
        if (call.repeat == Repeat::Once) {
            timers_.erase(timer);
        } else {
            // Adding keeps the overshoot: a new 0.1 s timer in a 0.25 s frame goes from -0.15 to
            // -0.05 to 0.05, and so is called twice.
            timer->remaining += call.period;
        }
        if (const auto owner = call.owner.lock()) ((*owner).*call.callback)(toSeconds(call.period));
    }
}

Scheduler::Timers::iterator Scheduler::find(const Node& owner, TimerCallback callback) {
    return std::ranges::find_if(timers_, [&](const Timer& timer) {
        return timer.callback == callback && timer.owner.lock().get() == &owner;
    });
}

Scheduler::Timers::iterator Scheduler::nextDue() {
    const auto dueIn = [](const Timer& timer) {
        return timer.isCounting ? timer.remaining : Duration::max();
    };
    // The first of equal minimums is taken, which settles ties by order of request.
    const auto earliest = std::ranges::min_element(timers_, {}, dueIn);
    const bool isDue = earliest != timers_.end() && dueIn(*earliest) <= Duration::zero();
    return isDue ? earliest : timers_.end();
}

}  // namespace engine
