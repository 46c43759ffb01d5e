#pragma once

#include "engine/node.h"

namespace engine {

/// The root of a tree of nodes: what the director shows.
class Scene final : public Node {
public:
    void enter() { startRunning(); }
    void advanceAll(Duration elapsed);
    void drawAll(View& view);
};

/// A node at the origin that builds and serves a screen, or a part of one.
class Layer : public Node {
public:
    /// Makes a layer and runs its creation hook. Null if the hook fails.
    template <std::derived_from<Layer> Made>
    static Made* createAndBuild() {
        Made* layer = engine::create<Made>();
        return static_cast<Layer*>(layer)->build() ? layer : nullptr;
    }

protected:
    /// The creation hook.
    virtual bool build() = 0;
};

}  // namespace engine
