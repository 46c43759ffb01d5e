/*
 * Holds the table of line-ups from which the accusation scene draws one at random. Each row is
 * complete in itself: three portraits, three clue cards and the slot of the culprit. The scene
 * turns portrait numbers into image names and uses the card strings as image names directly. It
 * never checks the cards against the portraits, so a row's clues fit its culprit only if the row
 * is written that way.
 */
#pragma once

#include <array>

namespace game {

// Counts both the suspects and the cards, so the two cannot differ in number.
inline constexpr int kSlotCount = 3;

// Slots count from 1, so rightSlot must be 1, 2 or 3; no touch could match another value.
struct LineupVariant {
    std::array<int, kSlotCount> portraits;      ///< In slots 1 (right), 2 (centre) and 3 (left).
    std::array<const char*, kSlotCount> cards;  ///< Eyes, gender and object.
    int rightSlot;                              ///< This alone decides the verdict.
};

inline constexpr const char* kGreenEyes = "Gulty_Find_Green-eye.png";
inline constexpr const char* kBrownEyes = "Gulty_Find_Brown-eye.png";
inline constexpr const char* kBlueEyes = "Gulty_Find_Blue-eye.png";
inline constexpr const char* kMale = "Gulty_Gen_Male.png";
inline constexpr const char* kFemale = "Gulty_Gen_Female.png";

// The first row puts portrait 10 in the centre and names slot 2, so Criminal_10.png is the
// culprit. The size is written out: a missing row would still compile, as a blank one with null
// card names.
inline constexpr std::array<LineupVariant, 30> kLineupVariants{{
    {{2, 10, 1}, {kGreenEyes, kMale, "Gulty_Clue_Ring.png"}, 2},
    {{4, 3, 9}, {kGreenEyes, kMale, "Gulty_Clue_Goggles.png"}, 1},
    {{1, 2, 3}, {kBrownEyes, kFemale, "Gulty_Clue_Rose.png"}, 3},
    {{3, 9, 8}, {kBlueEyes, kMale, "Gulty_Clue_Goggles.png"}, 3},
    {{6, 5, 10}, {kGreenEyes, kFemale, "Gulty_Clue_googles-piece.png"}, 2},
    {{2, 1, 6}, {kGreenEyes, kFemale, "Gulty_Clue_Tattoo.png"}, 3},
    {{7, 8, 9}, {kBlueEyes, kMale, "Gulty_Clue_winter-cap.png"}, 1},
    {{10, 9, 5}, {kBlueEyes, kFemale, "Gulty_Clue_magic.png"}, 2},
    {{8, 2, 10}, {kBlueEyes, kMale, "Gulty_Clue_googles-piece.png"}, 2},
    {{1, 2, 7}, {kBrownEyes, kMale, "Gulty_Clue_tattoo (2).png"}, 1},
    {{3, 4, 6}, {kBrownEyes, kFemale, "Gulty_Clue_Rose.png"}, 1},
    {{7, 2, 10}, {kGreenEyes, kMale, "Gulty_Clue_Ring.png"}, 3},
    {{5, 1, 6}, {kGreenEyes, kMale, "Gulty_Clue_6'0''.png"}, 2},
    {{9, 1, 2}, {kBrownEyes, kMale, "Gulty_Clue_tattoo (2).png"}, 2},
    {{5, 4, 7}, {kGreenEyes, kFemale, "Gulty_Clue_Right-hand.png"}, 1},
    {{1, 5, 2}, {kBlueEyes, kMale, "Gulty_Clue_googles-piece.png"}, 3},
    {{5, 6, 4}, {kGreenEyes, kFemale, "Gulty_Clue_Tattoo.png"}, 2},
    {{9, 1, 5}, {kBlueEyes, kFemale, "Gulty_Clue_magic.png"}, 1},
    {{1, 2, 8}, {kBlueEyes, kMale, "Gulty_Clue_Goggles.png"}, 3},
    {{3, 1, 7}, {kBlueEyes, kMale, "Gulty_Clue_winter-cap.png"}, 3},
    {{5, 4, 1}, {kGreenEyes, kMale, "Gulty_Clue_6'0''.png"}, 2},
    {{9, 5, 3}, {kBrownEyes, kFemale, "Gulty_Clue_Rose.png"}, 3},
    {{4, 1, 2}, {kBrownEyes, kMale, "Gulty_Clue_tattoo (2).png"}, 2},
    {{10, 2, 7}, {kGreenEyes, kMale, "Gulty_Clue_Ring.png"}, 1},
    {{3, 5, 6}, {kBrownEyes, kFemale, "Gulty_Clue_Rose.png"}, 1},
    {{7, 8, 9}, {kBlueEyes, kMale, "Gulty_Clue_Goggles.png"}, 2},
    {{5, 3, 6}, {kGreenEyes, kFemale, "Gulty_Clue_Tattoo.png"}, 3},
    {{1, 2, 3}, {kBrownEyes, kMale, "Gulty_Clue_tattoo (2).png"}, 1},
    {{4, 5, 6}, {kGreenEyes, kFemale, "Gulty_Clue_googles-piece.png"}, 2},
    {{7, 8, 9}, {kBlueEyes, kMale, "Gulty_Clue_winter-cap.png"}, 1},
}};

}  // namespace game
