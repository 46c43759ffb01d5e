#pragma once

#include <span>
#include <string>

#include "engine/geometry.h"
#include "engine/interface.h"

namespace engine {

/// Pixels that are ready to be drawn.
class Picture : public Interface {
public:
    virtual Size size() const = 0;
};

/// Where and how a picture is drawn.
struct Quad {
    Point centre;
    Size size;
    float rotation = 0;  ///< Degrees clockwise, about the centre.
    Colour tint;
    std::uint8_t opacity = kOpaque;
    float shownShare = 1;  ///< How much of the width is drawn, from the left edge.
};

/// One particle, as it is drawn.
struct Speck {
    Point centre;
    Size size;
    std::uint8_t opacity = kOpaque;
};

enum class Blend { Cover, Add };

/// The surface that the game is shown on.
class View : public Interface {
public:
    virtual bool isOpen() const = 0;
    virtual void open(const std::string& name) = 0;

    /// The visible size in the scenes' pixels. It never changes.
    virtual Size size() const = 0;

    virtual void clear() = 0;
    virtual void draw(const Picture& picture, const Quad& quad) = 0;
    virtual void draw(const Picture& picture, std::span<const Speck> specks, Colour tint,
                      Blend blend) = 0;

    /// Lays black over all that has been drawn.
    virtual void darken(std::uint8_t opacity) = 0;

    virtual void present() = 0;
};

}  // namespace engine
