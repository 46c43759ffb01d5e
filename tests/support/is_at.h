/*
 * Lets tests compare points to within a hundredth of a unit, and prints a point as its coordinates
 * when a check fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/geometry.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

MATCHER_P2(IsAt, x, y, "") {
    return std::hypot(arg.x - static_cast<float>(x), arg.y - static_cast<float>(y)) < 0.01f;
}
