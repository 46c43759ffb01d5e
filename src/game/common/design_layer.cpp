/*
 * Builds nodes in design coordinates and stretches them to the screen. The scale factors start at
 * 1 and are read as each node is placed, so prepare() must run before nodes are added; nodes
 * placed earlier are not adjusted.
 */
#include "game/common/design_layer.h"

#include "engine/log.h"
#include "engine/services.h"

namespace game {

using namespace engine;

void DesignLayer::prepare() {
    const Size visible_size = director().visibleSize();
    fitTo(visible_size);
    logDebug("WIDTH==%f", visible_size.width);
    logDebug("HEIGHT==%f", visible_size.height);
    listenForTouches(Listening::Sharing);
}

void DesignLayer::fitTo(Size screen) {
    // A screen of 2048 x 1152 gives 2 and 1.5, which puts the design point (512, 384) at (1024,
    // 576).
    scaleFactorx = screen.width / 1024;
    scaleFactory = screen.height / 768;
}

Sprite* DesignLayer::addSprite(const std::string& image, Point point, int z) {
    return add(place(create<Sprite>(image), point), z);
}

TextLabel* DesignLayer::addLabel(std::string text, Point point, int z, int fontSize) {
    const Font typewriter{"American Typewriter.ttf", fontSize};
    return add(place(create<TextLabel>(std::move(text), typewriter), point), z);
}

MenuItem* DesignLayer::menuItem(const std::string& image, MenuItem::Callback callback,
                                Point offset) const {
    return place(create<MenuItem>(image, std::move(callback)), offset);
}

Menu* DesignLayer::addBlocker(const std::string& image, int z) {
    return add(Menu::of({menuItem(image)}), z);
}

Sprite* DesignLayer::addMoreButton(Point point) {
    Sprite* button = addSprite("Button_More.png", point, 10);
    // After the first round the button rests at 0.8 of its full size, and swells to 0.9 every 2.3
    // seconds.
    button->run(repeatForever(sequence(delay(2.0f), scaleTo(0.1f, 0.9f * scaleFactors()),
                                       scaleTo(0.2f, 0.8f * scaleFactors()))));
    return button;
}

void DesignLayer::touchMoved(const Touch& touch) {
    logDebug("POSX ===%f,POSY====%f", touch.location.x, touch.location.y);
}

}  // namespace game
