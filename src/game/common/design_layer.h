#pragma once

#include <string>

#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

namespace game {

using engine::Point;
using engine::Sprite;
using engine::TextLabel;
using engine::Touch;

/// Nodes are hidden by moving them here, far beyond any screen. It is not a design point.
inline constexpr Point kParked{100000, 100000};

/// The scale that hides a node and shrinks its box to a point.
inline constexpr engine::Scale kHidden{0, 0};

/// The middle of the design space.
inline constexpr Point kCentre{512, 384};

/// The base of every scene and overlay. All are laid out in a design space of 1024 x 768, which is
/// stretched to the screen.
class DesignLayer : public engine::Layer {
protected:
    /// What nearly every creation hook begins with: takes the scale factors from the visible size,
    /// logs that size, and listens for touches without swallowing them.
    void prepare();

    void fitTo(engine::Size screen);

    engine::Scale scaleFactors() const { return {scaleFactorx, scaleFactory}; }

    /// Where a design point lies on the screen.
    Point design(Point point) const { return point * scaleFactors(); }

    /// Stretches a node by the scale factors and puts it at a design point.
    template <class Placed>
    Placed* place(Placed* node, Point point) const {
        node->position = design(point);
        node->scale = scaleFactors();
        return node;
    }

    Sprite* addSprite(const std::string& image, Point point = kCentre, int z = 0);

    /// White, in the game's typewriter font.
    TextLabel* addLabel(std::string text, Point point, int z = 0, int fontSize = 30);

    /// A stretched menu item at a design offset from its menu.
    engine::MenuItem* menuItem(const std::string& image, engine::MenuItem::Callback callback = {},
                               Point offset = {}) const;

    /// Adds a menu whose one item lies in the middle of the screen and only blocks touches.
    engine::Menu* addBlocker(const std::string& image, int z);

    /// Adds the More button, with its pulse.
    Sprite* addMoreButton(Point point);

    /// Claims every touch.
    bool touchBegan(const Touch& /*touch*/) override { return true; }
    void touchMoved(const Touch& touch) override;

    float scaleFactorx = 1;
    float scaleFactory = 1;
};

}  // namespace game
