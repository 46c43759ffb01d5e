#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/sprite.h"

namespace engine {

/// A button. Without a callback it still keeps touches from what lies beneath it.
class MenuItem final : public Sprite {
public:
    using Callback = std::function<void()>;

    explicit MenuItem(const std::string& image, Callback callback = {})
        : Sprite(image), callback_(std::move(callback)) {}

    void fire() const {
        if (callback_) callback_();
    }

private:
    Callback callback_;
};

/// Swallows the touches that begin on its items, and fires an item that is released over.
class Menu final : public Node {
public:
    /// A new menu stands at the centre of the window. Later items lie on top.
    static Menu* of(std::initializer_list<MenuItem*> items);

    /// Stacks the items from top to bottom around the menu's position, `padding` pixels apart.
    void alignVertically(float padding);

private:
    struct Press {
        std::int64_t finger;
        MenuItem* item;
    };

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { release(touch); }

    /// Ends the press if it is this touch's, and returns its item.
    MenuItem* release(const Touch& touch);

    std::vector<MenuItem*> items_;
    std::optional<Press> press_;
};

}  // namespace engine
