/*
 * Drives the engine from the platform's calls: launch, then frames and touches, with pauses in the
 * background. A frame advances the director before the timers, and then lets go of the nodes made
 * since the last one.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {
namespace {

/// A stall of the machine must not eat the player's countdown.
constexpr Duration kLongestFrame = fromSeconds(0.25);

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(Application& application, Ports ports)
    : application_(application),
      ports_(std::move(ports)),
      settings_(ports_.settingsFile),
      director_(ports_.view),
      touches_(director_) {
    assert(!currentRuntime);
    currentRuntime = this;
}

Runtime::~Runtime() {
    settings_.flush();
    // The members are destroyed after this, so no node's destructor may call `current`.
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    assert(currentRuntime);
    return *currentRuntime;
}

bool Runtime::launch() {
    if (!application_.launch()) return false;
    advance(Duration::zero());
    // Read after the launch, so that loading does not count towards the first frame.
    lastFrame_ = ports_.clock();
    return true;
}

void Runtime::advanceFrame() {
    const Duration now = ports_.clock();
    // Moves on even while nothing animates, so that idle time does not pile up.
    const Duration elapsed = now - std::exchange(lastFrame_, now);
    if (director_.isAnimating()) advance(std::min(elapsed, kLongestFrame));
}

void Runtime::advance(Duration elapsed) {
    if (director_.isChangingScene()) touches_.dropHeldTouches();
    director_.advance(elapsed);
    scheduler_.advance(elapsed);
    newNodes_.clear();
}

void Runtime::touch(TouchPhase phase, const Touch& touch) {
    if (!isInBackground_) touches_.dispatch(phase, touch);
}

void Runtime::enterBackground() {
    if (std::exchange(isInBackground_, true)) return;
    touches_.cancelHeldTouches();
    application_.enterBackground();
    // Comes last, to save what the application writes on its way to the background.
    settings_.flush();
}

void Runtime::enterForeground() {
    if (!std::exchange(isInBackground_, false)) return;
    lastFrame_ = ports_.clock();
    application_.enterForeground();
}

}  // namespace engine
