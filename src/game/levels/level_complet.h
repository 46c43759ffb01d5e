#pragma once

#include <array>

#include "game/common/design_layer.h"
#include "game/common/factories.h"
#include "game/levels/star_rating.h"

namespace game {

/// The results: counts the final score up, reveals its stars, and after fifteen seconds records the
/// progress and returns to the map. Touches change nothing.
class Level_Complet final : public DesignLayer, public SceneFactory<Level_Complet> {
private:
    bool build() override;
    void addStars();
    void takeFinalScore();

    void call_update(float);
    void star_Effect(float);
    void showGrade();
    void level_complite(float);

    int finalScore = 0;
    int resultsCount = 0;
    int starRating = 0;

    TextLabel* scoreLabel = nullptr;
    TextLabel* gradeLabel = nullptr;
    std::array<Sprite*, kMostStars> stars{};
};

}  // namespace game
