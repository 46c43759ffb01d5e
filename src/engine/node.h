#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/interface.h"
#include "engine/ports/view.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace engine {

/// An element of a scene's tree. Children follow their parent's position and visibility; its
/// scale, rotation and opacity are its own.
class Node : public Interface, public Pose, public std::enable_shared_from_this<Node> {
public:
    /// Shares the ownership of `child`. It draws after the siblings with the same or a lower z, and
    /// before this node if z is negative.
    template <std::derived_from<Node> Child>
    Child* add(Child* child, int z = 0) {
        adopt(child->shared_from_this(), z);
        return child;
    }

    /// Goes last among the siblings with that z.
    void setZ(int z);

    /// Calls `visit` for this node and all beneath it, hidden ones too, from back to front.
    template <class Visit>
    void inDrawingOrder(const Visit& visit) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child)
            (*child)->inDrawingOrder(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->inDrawingOrder(visit);
    }

    const Node& root() const { return parent_ ? parent_->root() : *this; }
    Point scenePosition() const { return parent_ ? parent_->scenePosition() + position : position; }

    /// The enclosing upright box in the scene's coordinates, whatever the opacity and visibility.
    Box box() const;
    bool isHitBy(const Touch& touch) const { return box().contains(touch.location); }

    /// Whether this node and all its ancestors are visible.
    bool isShown() const { return visible && (!parent_ || parent_->isShown()); }

    /// Whether its scene has entered the stage. Actions and timers wait until then.
    bool isRunning() const { return isRunning_; }

    /// Where two actions change the same property, the one that was started later wins.
    void run(Action action);
    void stopActions() { actions_.clear(); }

    /// Leaves out the children's.
    std::size_t runningActionCount() const { return actions_.size(); }

    /// The first call comes after one interval. Asking again keeps the phase.
    template <std::derived_from<Node> Self>
    void callEvery(float seconds, void (Self::*callback)(float)) {
        requestTimer(static_cast<TimerCallback>(callback), seconds, Scheduler::Repeat::Forever);
    }

    /// Asking again while the call is pending changes nothing.
    template <std::derived_from<Node> Self>
    void callOnceAfter(float seconds, void (Self::*callback)(float)) {
        requestTimer(static_cast<TimerCallback>(callback), seconds, Scheduler::Repeat::Once);
    }

    template <std::derived_from<Node> Self>
    void stopCalling(void (Self::*callback)(float)) {
        cancelTimer(static_cast<TimerCallback>(callback));
    }

protected:
    void listenForTouches(Listening listening) { listening_ = listening; }

    /// Returns whether the node claims the touch, and so gets its moves and its end.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    /// The size at scale 1.
    virtual Size contentSize() const { return {}; }
    virtual void advance(Duration elapsed);
    virtual void draw(View& /*view*/) const {}

private:
    friend class Scene;
    friend class TouchDispatcher;

    void adopt(std::shared_ptr<Node> child, int z);
    void insertByZ(std::shared_ptr<Node> child);
    void startRunning();
    void requestTimer(TimerCallback callback, float seconds, Scheduler::Repeat repeat);
    void cancelTimer(TimerCallback callback) const;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;  // In drawing order.
    std::vector<RunningAction> actions_;
    int z_ = 0;
    bool isRunning_ = false;
    Listening listening_ = Listening::No;
};

void keepUntilFrameEnds(std::shared_ptr<Node> node);

/// Makes a node that lives until the frame ends, or for as long as a parent holds it.
template <std::derived_from<Node> Made, class... Arguments>
Made* create(Arguments&&... arguments) {
    const auto node = std::make_shared<Made>(std::forward<Arguments>(arguments)...);
    keepUntilFrameEnds(node);
    return node.get();
}

}  // namespace engine
