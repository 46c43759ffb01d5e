#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace engine {

struct Touch {
    std::int64_t finger = 0;  ///< The same from a touch's beginning to its end.
    Point location;           ///< In the scene's coordinates.
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What a node does with the touches that it claims.
enum class Listening {
    No,
    Sharing,     ///< The nodes beneath are offered them too.
    Swallowing,  ///< The nodes beneath never see them.
};

}  // namespace engine
