/*
 * Builds a menu, lays its items out in a column and turns touches into presses. A touch that
 * begins on a shown item is claimed and held with its finger; when it ends, the press is cleared
 * and the item fires if the finger is still over it.
 */
#include "engine/menu.h"

#include <algorithm>

#include "engine/services.h"

namespace engine {
namespace {

float heightOf(const Node& node) {
    const Box box = node.box();
    return box.top - box.bottom;
}

}  // namespace

Menu* Menu::of(std::initializer_list<MenuItem*> items) {
    Menu* menu = create<Menu>();
    menu->position = centreOf(director().windowSize());
    menu->listenForTouches(Listening::Swallowing);
    for (MenuItem* item : items) menu->items_.push_back(menu->add(item));
    return menu;
}

void Menu::alignVertically(float padding) {
    // Starts one padding short, as n items have n - 1 gaps: two items 40 high with padding 10 make
    // 90, with centres at 25 and -25.
    float columnHeight = -padding;
    for (const MenuItem* item : items_) columnHeight += heightOf(*item) + padding;

    float top = columnHeight / 2;
    for (MenuItem* item : items_) {
        const float height = heightOf(*item);
        item->position = {0, top - height / 2};
        top -= height + padding;
    }
}

bool Menu::touchBegan(const Touch& touch) {
    // Searched from the back, so that the topmost of overlapping items wins.
    const auto hit = std::find_if(items_.rbegin(), items_.rend(), [&](const MenuItem* item) {
        return item->isShown() && item->isHitBy(touch);
    });
    if (hit == items_.rend()) return false;

    // A second finger is swallowed but presses nothing, or one button could open two popups.
    if (!press_) press_ = {touch.finger, *hit};
    return true;
}

void Menu::touchEnded(const Touch& touch) {
    const MenuItem* item = release(touch);
    if (item && item->isHitBy(touch)) item->fire();
}

MenuItem* Menu::release(const Touch& touch) {
    if (!press_ || press_->finger != touch.finger) return nullptr;
    return std::exchange(press_, std::nullopt)->item;
}

}  // namespace engine
