#pragma once

#include "game/common/design_layer.h"
#include "game/common/factories.h"

namespace game {

/// The first scene of every launch. It loads nothing: its bar is a timer of about ten seconds.
class LoadingScreen final : public DesignLayer, public SceneFactory<LoadingScreen> {
private:
    bool build() override;
    void addBlinkingDot(float x, float hiddenFor, float shownFor);
    void touchMoved(const Touch& touch) override;

    void loadingProcess(float);
    void replaceScreen(float);

    TextLabel* percentLabel = nullptr;
    engine::ProgressBar* bar = nullptr;
};

}  // namespace game
