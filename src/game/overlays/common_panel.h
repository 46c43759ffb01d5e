#pragma once

#include "game/common/design_layer.h"
#include "game/common/factories.h"

namespace game {

/// The case HUD: the panels that frame a case's scenes, and the rules of the running score. A scene
/// builds only the panels it needs. The HUD never keeps a touch from its scene.
class Common_Panel final : public DesignLayer, public LayerFactory<Common_Panel> {
public:
    void Top_panal();
    void Bouttam_Panal();
    void Lab_Bottom_Panal();
    void Gulty_Bottom_Panal();
    void hide_Gulty_Bottom_Panal();
    bool isOnLineupPanel(const Touch& touch) const;

    /// A find: 10 points more, saved. Like the next, it needs the top panel.
    void Show_isScore(const Touch& touch);

    /// A miss: 5 points less, not saved. At exactly -10 the attempt is lost.
    void Show_isNagative_Score(const Touch& touch);

private:
    bool build() override;
    void addFlyer(const char* text, engine::Colour colour, const Touch& touch);
    void showScore(int score, bool asZero);

    TextLabel* zeroScoreLabel = nullptr;
    TextLabel* scoreLabel = nullptr;
    Sprite* lineupPanel = nullptr;
    int gains = 0;
};

}  // namespace game
