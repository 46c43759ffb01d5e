#pragma once

#include "game/common/design_layer.h"
#include "game/common/factories.h"

namespace game {

/// The popup that ends a failed attempt. It blocks the touches of what lies beneath it, pauses
/// nothing, and has one way out: starting the played level again.
class Restart_Invistigation final : public DesignLayer, public LayerFactory<Restart_Invistigation> {
private:
    bool build() override;
    static void restartgame();
};

}  // namespace game
