#pragma once

#include "game/common/design_layer.h"
#include "game/common/factories.h"

namespace game {

/// The title scene. It starts the music, and holds the game's only sound switch.
class Home_Screen final : public DesignLayer, public SceneFactory<Home_Screen> {
private:
    bool build() override;
    void addTitle();
    void applySoundSwitch();
    bool touchBegan(const Touch& touch) override;

    Sprite* playButton = nullptr;
    Sprite* soundButton = nullptr;
    Sprite* moreButton = nullptr;
};

}  // namespace game
