#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/touch.h"

namespace engine {

/// Offers each touch to the running scene's listeners, the one drawn last first, and keeps those
/// that claim it informed. Nothing is delivered while the scene is changing.
class TouchDispatcher {
public:
    explicit TouchDispatcher(const Director& director) : director_(director) {}

    void dispatch(TouchPhase phase, const Touch& touch);

    /// Tells the listeners that the fingers now down will not be lifted.
    void cancelHeldTouches();

    /// Forgets the fingers now down, and tells nobody.
    void dropHeldTouches() { held_.clear(); }

private:
    struct HeldTouch {
        Touch latest;
        std::vector<std::shared_ptr<Node>> claimants;
    };

    void begin(const Touch& touch);
    void continueHeld(TouchPhase phase, const Touch& touch);
    bool isDelivering() const { return director_.runningScene() && !director_.isChangingScene(); }

    const Director& director_;
    std::map<std::int64_t, HeldTouch> held_;  // By finger.
};

}  // namespace engine
