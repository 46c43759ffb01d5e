/*
 * Keeps the tree of nodes in drawing order and runs each node's actions. A child starts running
 * when it is added to a running parent, or later along with the whole tree. Timers and the
 * ownership of new nodes go to the current runtime, so one must exist.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/runtime.h"

namespace engine {

void Node::adopt(std::shared_ptr<Node> child, int z) {
    assert(!child->parent_);
    child->parent_ = this;
    child->z_ = z;
    // The parent is set by now, as a first advance may need the scene position: a particle system
    // records it at each birth.
    if (isRunning_) child->startRunning();
    insertByZ(std::move(child));
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // Keeps the node alive while it is out of the list, whose entry may be its last owner.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertByZ(std::move(self));
}

void Node::insertByZ(std::shared_ptr<Node> child) {
    // Going after equal values keeps siblings in the order they were added.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

Box Node::box() const {
    const auto [width, height] = contentSize() * scale;
    const float angle = std::fmod(rotation, 360.0f) * std::numbers::pi_v<float> / 180;
    const float sine = std::abs(std::sin(angle));
    const float cosine = std::abs(std::cos(angle));
    // A 100 by 20 node turned by 90 degrees has a box 20 wide and 100 high.
    return Box::around(scenePosition(),
                       {width * cosine + height * sine, width * sine + height * cosine});
}

// Here and in `run`, advancing by no time applies the instant steps before the next draw.
void Node::startRunning() {
    inDrawingOrder([](Node& node) {
        node.isRunning_ = true;
        node.advance(Duration::zero());
    });
}

void Node::run(Action action) {
    actions_.emplace_back(std::move(action));
    if (isRunning_) actions_.back().advance(*this, Duration::zero());
}

void Node::advance(Duration elapsed) {
    for (RunningAction& action : actions_) action.advance(*this, elapsed);
    std::erase_if(actions_, [](const RunningAction& action) { return action.isFinished(); });
}

void Node::requestTimer(TimerCallback callback, float seconds, Scheduler::Repeat repeat) {
    Runtime::current().scheduler().request(*this, callback, fromSeconds(seconds), repeat);
}

void Node::cancelTimer(TimerCallback callback) const {
    Runtime::current().scheduler().cancel(*this, callback);
}

void keepUntilFrameEnds(std::shared_ptr<Node> node) {
    Runtime::current().keepUntilFrameEnds(std::move(node));
}

}  // namespace engine
