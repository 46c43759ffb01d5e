#pragma once

#include "engine/scene.h"

namespace game {

/// Gives a layer class its `create`.
template <class Self>
struct LayerFactory {
    /// Null if the creation hook fails.
    static Self* create() { return engine::Layer::createAndBuild<Self>(); }
};

/// Gives a layer class that is a scene of its own its `create` and its `createScene`.
template <class Self>
struct SceneFactory : LayerFactory<Self> {
    /// Null if the creation hook fails, which the director takes as no request at all.
    static engine::Scene* createScene() {
        Self* layer = LayerFactory<Self>::create();
        if (!layer) return nullptr;
        auto* scene = engine::create<engine::Scene>();
        scene->add(layer);
        return scene;
    }
};

}  // namespace game
