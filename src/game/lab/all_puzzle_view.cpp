/*
 * Sets up the puzzle that the level's evidence names and follows the finger through it. In a
 * jigsaw, touchBegan selects a piece, touchMoved drags it, and touchEnded snaps it to its target
 * or sends it home; when all are placed, the finished picture and the arrow appear. In the ring
 * puzzle the debris can be dragged aside, and a touch on the ring ends the scene. Both ways lead
 * to the line-up.
 */
#include "game/lab/all_puzzle_view.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/lab/evidence.h"
#include "game/lab/puzzle_layouts.h"
#include "game/lineup/all_gulty_view.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

void playPickSound() {
    playSound("Puzzal_Selection.mp3");
}

void goOnToLineup() {
    director().replaceScene(All_Gulty_View::createScene(), 5.0f);
}

}  // namespace

bool All_Puzzle_View::build() {
    if (!checkPlayedLevel("evidence puzzle")) return false;
    prepare();
    addSprite("puzzel_Bg.png");
    continueArrow = addSprite("Arrow.png", {965, 58});
    continueArrow->opacity = 0;

    switch (nth(kEvidence, Get_Level_No).puzzle) {
        case Puzzle::Gun:
            Level_1_Call();
            break;
        case Puzzle::Knife:
            Level_2_Call();
            break;
        case Puzzle::Lollipop:
            Level_3_Call();
            break;
        case Puzzle::Paper:
            Level_4_Call();
            break;
        case Puzzle::Ring:
            addRingUnderDebris();
            break;
        case Puzzle::None:
            break;
    }
    return true;
}

void All_Puzzle_View::Level_1_Call() {
    addJigsaw(nth(kJigsaws, 1));
}

void All_Puzzle_View::Level_2_Call() {
    addJigsaw(nth(kJigsaws, 2));
}

void All_Puzzle_View::Level_3_Call() {
    addJigsaw(nth(kJigsaws, 3));
}

void All_Puzzle_View::Level_4_Call() {
    addJigsaw(nth(kJigsaws, 4));
}

void All_Puzzle_View::addJigsaw(const Jigsaw& jigsaw) {
    outlineImage = addSprite(jigsaw.outlineImage, jigsaw.imagePoint);
    fullImage = addSprite(jigsaw.fullImage, jigsaw.imagePoint, 10);
    fullImage->visible = false;

    // All pieces are listed before the next loop takes references to them. The list must not grow
    // later either, because selectedPiece points into it.
    for (int number = 1; number <= jigsaw.pieceCount; ++number) {
        Sprite* marker = addSprite("CloseSelected.png", nth(jigsaw.targetSpots, number));
        marker->visible = false;
        pieces.push_back({.dropMarker = marker, .homeSpot = design(nth(kHomeSpots, number))});
    }
    for (int number = 1; number <= jigsaw.pieceCount; ++number) {
        Piece& piece = nth(pieces, number);
        piece.sprite = addSprite(formatted(jigsaw.piecePattern, number), nth(kStartSpots, number));
        piece.sprite->run(sequence(delay(1.0f), moveTo(0.5f, piece.homeSpot)));
    }
}

void All_Puzzle_View::addRingUnderDebris() {
    ring = addSprite("Level5_Ring.png");
    for (int number = 1; const Point spot : kRingPartSpots) {
        logDebug("%d", number);
        ringParts.push_back(addSprite(formatted("Level5_Part_%d.png", number++), spot));
    }
}

bool All_Puzzle_View::touchBegan(const Touch& touch) {
    // The opacity tells whether the jigsaw is complete: the arrow is in its place from the start,
    // but transparent.
    if (continueArrow->isHitBy(touch) && continueArrow->opacity == kOpaque) goOnToLineup();
    if (ring && ring->isHitBy(touch)) {
        // The mean of both factors gives both axes the same scale: factors of 2 and 1.5 make it
        // 2.625.
        const float grown = 1.5f * (scaleFactorx + scaleFactory) / 2;
        ring->scale = {grown, grown};
        goOnToLineup();
    }
    pickRingPart(touch);
    pickPiece(touch);
    return true;
}

void All_Puzzle_View::pickRingPart(const Touch& touch) {
    // Where parts overlap, each one hit is raised, and the last in the list is selected.
    for (Sprite* part : ringParts) {
        if (!part->isHitBy(touch)) continue;
        playPickSound();
        part->setZ(2);
        selectedRingPart = part;
    }
}

void All_Puzzle_View::pickPiece(const Touch& touch) {
    const Piece* topmost = nullptr;
    for (const Piece& piece : pieces) {
        if (!piece.sprite->isHitBy(touch)) continue;
        playPickSound();
        // Pieces share one z and are added in order, so the last one hit is on top.
        topmost = &piece;
    }
    if (!topmost) return;
    selectedPiece = topmost;
    // A fly-in that is still running would pull the piece from under the finger.
    selectedPiece->sprite->stopActions();
}

void All_Puzzle_View::touchMoved(const Touch& touch) {
    if (selectedRingPart) selectedRingPart->position = touch.location;
    if (selectedPiece) selectedPiece->sprite->position = touch.location;
    DesignLayer::touchMoved(touch);
}

void All_Puzzle_View::touchEnded(const Touch& /*touch*/) {
    // This guards the ring puzzle too, where pieces is empty: all_of would be true for it, and
    // showCompleted would use null sprites.
    if (!selectedPiece) return;
    const auto& [sprite, dropMarker, homeSpot] = *selectedPiece;
    // Only the piece's own marker counts, and an overlap of the boxes is enough. Copying the
    // marker's position exactly is what lets isPlaced compare for equality.
    sprite->position =
        sprite->box().intersects(dropMarker->box()) ? dropMarker->position : homeSpot;
    if (std::ranges::all_of(pieces, &Piece::isPlaced)) showCompleted();
}

void All_Puzzle_View::showCompleted() {
    fullImage->visible = true;
    outlineImage->visible = false;
    for (const Piece& piece : pieces) piece.sprite->visible = false;
    continueArrow->opacity = kOpaque;
}

}  // namespace game
