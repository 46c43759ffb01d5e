/*
 * Routes the phases of each finger's touch to the nodes that claimed its beginning. A beginning is
 * offered to the listeners from front to back, and those that accept are stored by finger; later
 * phases go to these alone, wherever the finger has moved. An end or a cancellation drops the
 * entry.
 */
#include "engine/touch_dispatcher.h"

namespace engine {

void TouchDispatcher::dispatch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        // A finger that comes down twice was lifted without our hearing of it.
        continueHeld(TouchPhase::Cancelled, touch);
        begin(touch);
    } else {
        continueHeld(phase, touch);
    }
}

void TouchDispatcher::cancelHeldTouches() {
    while (!held_.empty()) {
        // A copy, since the call erases the entry it comes from. It does so even while nothing is
        // delivered, so the loop ends.
        const Touch touch = held_.begin()->second.latest;
        continueHeld(TouchPhase::Cancelled, touch);
    }
}

void TouchDispatcher::begin(const Touch& touch) {
    if (!isDelivering()) return;

    // Listed first, because a listener may add nodes or change their order.
    std::vector<Node*> listeners;
    director_.runningScene()->inDrawingOrder([&](Node& node) {
        if (node.listening_ != Listening::No) listeners.push_back(&node);
    });

    HeldTouch& held = held_[touch.finger] = {touch, {}};
    // Checked anew for each listener, because the one before may have started a scene change.
    for (; !listeners.empty() && isDelivering(); listeners.pop_back()) {
        Node& listener = *listeners.back();
        if (!listener.touchBegan(touch)) continue;
        held.claimants.push_back(listener.shared_from_this());
        if (listener.listening_ == Listening::Swallowing) break;
    }
}

void TouchDispatcher::continueHeld(TouchPhase phase, const Touch& touch) {
    const auto held = held_.find(touch.finger);
    if (held == held_.end()) return;

    held->second.latest = touch;
    for (const auto& claimant : held->second.claimants) {
        if (!isDelivering()) break;
        if (phase == TouchPhase::Moved) claimant->touchMoved(touch);
        if (phase == TouchPhase::Ended) claimant->touchEnded(touch);
        if (phase == TouchPhase::Cancelled) claimant->touchCancelled(touch);
    }
    if (phase != TouchPhase::Moved) held_.erase(held);
}

}  // namespace engine
