#pragma once

#include <string>
#include <vector>

#include "player/driver.h"

namespace player {

/// Plays the game as a person would: by touches alone, going by what is on the screen.
class Player : public Driver {
public:
    using Driver::Driver;

    /// Throws unless this scene has the stage to itself within `seconds`.
    void awaitScene(const std::string& wanted, double seconds = 20);

    /// From the loading scene or the home screen.
    void goToMap();

    // On the map.
    void openAreaOf(int level);
    void startCase(int level);

    // In the search.
    SeenNode hiddenObject(int number);

    /// The middle of the part of an object's box that takes touches.
    Point spotOf(int number);

    /// A point of the play area that is clear of every object.
    Point emptySpot();

    /// Waits out the object's flight, so that the next touch meets a still scene.
    void find(int number);

    /// Finds all that is left, with so many misses before the last object, and arrives in the lab.
    void finishSearch(int misses = 0);

    /// Waits for Next and arrives in the scene after the lab.
    void finishLab();

    // In the puzzle.
    /// The jigsaw's, in order; none in the ring puzzle.
    std::vector<SeenNode> pieces();
    void placePiece(std::size_t index);
    void finishPuzzle();

    // In the line-up.
    void tickClues();

    /// The portraits, the one that best matches the clue cards first. Throws if that is a tie.
    std::vector<SeenNode> suspectsByMatch();

    /// From the map, through the search, the lab and any puzzle.
    void playToLineup(int level, int misses = 0);

    /// From the line-up to the start of the fade to the results.
    void accuseCulprit();

    /// From the map back to the map.
    void solveCase(int level, int misses = 0);
};

}  // namespace player
