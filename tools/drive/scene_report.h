#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene.h"

namespace drive {

/// The class name of the scene's layer, without its namespace.
std::string layerClassOf(engine::Scene& scene);

/// The scene's sprites, menu items, labels and particle systems, in drawing order.
nlohmann::json describeNodes(engine::Scene& scene);

}  // namespace drive
