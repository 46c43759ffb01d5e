#pragma once

#include <vector>

#include "game/common/design_layer.h"
#include "game/common/factories.h"

namespace game {

struct Jigsaw;

/// The evidence puzzle. It is either a jigsaw, whose pieces are dragged onto its outline, or a ring
/// under debris, which need only be touched.
class All_Puzzle_View final : public DesignLayer, public SceneFactory<All_Puzzle_View> {
private:
    struct Piece {
        Sprite* sprite = nullptr;
        Sprite* dropMarker = nullptr;  ///< Never shown. It lies on the target spot.
        Point homeSpot;

        bool isPlaced() const { return sprite->position == dropMarker->position; }
    };

    bool build() override;
    void Level_1_Call();
    void Level_2_Call();
    void Level_3_Call();
    void Level_4_Call();
    void addJigsaw(const Jigsaw& jigsaw);
    void addRingUnderDebris();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void pickRingPart(const Touch& touch);
    void pickPiece(const Touch& touch);
    void showCompleted();

    Sprite* continueArrow = nullptr;

    // A selection outlasts the drop: it changes only when a touch begins on something else.
    std::vector<Piece> pieces;
    const Piece* selectedPiece = nullptr;
    Sprite* outlineImage = nullptr;
    Sprite* fullImage = nullptr;

    std::vector<Sprite*> ringParts;
    Sprite* selectedRingPart = nullptr;
    Sprite* ring = nullptr;
};

}  // namespace game
