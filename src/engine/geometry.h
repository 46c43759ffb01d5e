#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A position in pixels. The origin is at the bottom left and the y axis points up.
struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator*(Point p, float factor) { return {p.x * factor, p.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;
};

/// Stretch factors along the two axes.
struct Scale {
    float x = 1;
    float y = 1;

    friend bool operator==(Scale, Scale) = default;
    friend Scale operator*(float factor, Scale s) { return {factor * s.x, factor * s.y}; }
    friend Point operator*(Point p, Scale s) { return {p.x * s.x, p.y * s.y}; }
    friend Size operator*(Size size, Scale s) { return {size.width * s.x, size.height * s.y}; }
};

/// An upright rectangle that includes its edges.
struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    bool contains(Point p) const { return intersects({p.x, p.y, p.x, p.y}); }

    bool intersects(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
};

inline constexpr std::uint8_t kOpaque = 255;

/// The opacity that is `share` (0 to 1) of the way from transparent to opaque.
inline std::uint8_t opacityOf(float share) {
    return static_cast<std::uint8_t>(std::lround(kOpaque * share));
}

inline Point centreOf(Size size) {
    return {size.width / 2, size.height / 2};
}

}  // namespace engine
