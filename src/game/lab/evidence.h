/*
 * Tells, for each level, what the lab shows and which puzzle follows it. Levels are matched by
 * position alone: nth(kEvidence, 5) is the fifth row, whose puzzle is the ring, so a row put in or
 * taken out shifts the levels after it. The lab reads the row for its pictures and, on Next, for
 * the choice of the next scene; the puzzle scene then reads the same row to pick its layout.
 */
#pragma once

#include <array>

#include "game/common/levels.h"

namespace game {

/// What is played between the lab and the line-up: nothing, one of four jigsaws, or the ring.
enum class Puzzle { None, Gun, Knife, Lollipop, Paper, Ring };

// Rows are filled in by position, so the order of the fields matters. A table with too few rows
// would still compile, with null image names for the levels left over.
struct Evidence {
    const char* scanImage;
    const char* weaponImage;
    const char* victimImage;
    // Rows that leave this out get None, and their level goes from the lab straight to the
    // line-up, as level 1 does. A new kind needs its own case in All_Puzzle_View::build.
    Puzzle puzzle = Puzzle::None;
};

/// One row a level.
inline constexpr std::array<Evidence, kLevelCount> kEvidence{{
    {"Lab_Scan_Gun_1_6_10_17.png", "Lab_Panal_Gun1.png", "Lab_Dad_6.png"},
    {"Lab_Scan_Knife_2_21.png", "Lab_Panal_knife1.png", "Lab_Dad_5.png", Puzzle::Knife},
    {"Lab_Scan_Axe_3_14_25_27.png", "Lab_Panal_Axe1.png", "Phase3_Panel_Magnify_10.png"},
    {"Lab_Scan_Knife_4.png", "Lab_Panal_knife2.png", "Lab_Dad_4.png"},
    {"Lab_Scan_5.png", "Lab_Panal_Gun2.png", "Lab_Dad_3.png", Puzzle::Ring},
    {"Lab_Scan_Gun_1_6_10_17.png", "Lab_Panal_Gun1.png", "Lab_Dad_2.png"},
    {"Lab_Scan_7_30.png", "Lab_Panal_Hammer1.png", "Lab_Dad_6.png", Puzzle::Paper},
    {"Lab_Scan_8_16_26.png", "Lab_Panal_Gun3.png", "Lab_Dad_1.png", Puzzle::Gun},
    {"Lab_Scan_9.png", "Lab_Panal_Banded.png", "Lab_Dad_4.png"},
    {"Lab_Scan_Gun_1_6_10_17.png", "Lab_Panal_Gun1.png", "Lab_Dad_5.png"},
    {"Lab_Scan_11_18_22.png", "Lab_Panal_Gun4.png", "Phase11_Panel_10.png"},
    {"Lab_Scan_12.png", "Lab_Panal_Axe2.png", "Lab_Dad_2.png", Puzzle::Ring},
    {"Lab_Scan_13_29.png", "Lab_Panal_Gun5.png", "Lab_Dad_6.png"},
    {"Lab_Scan_14_19_24_28.png", "Lab_Panal_Axe1.png", "Lab_Dad_3.png"},
    {"Lab_Scan_14_19_24_28.png", "Lab_Panal_Knife3.png", "Lab_Dad_5.png", Puzzle::Paper},
    {"Lab_Scan_8_16_26.png", "Lab_Panal_Gun3.png", "Lab_Dad_5.png", Puzzle::Gun},
    {"Lab_Scan_Gun_1_6_10_17.png", "Lab_Panal_Gun1.png", "Lab_Dad_2.png"},
    {"Lab_Scan_11_18_22.png", "Lab_Panal_Gun4.png", "Lab_Dad_6.png"},
    {"Lab_Scan_14_19_24_28.png", "Lab_Panal_Knife3.png", "Lab_Dad_1.png"},
    {"Lab_Scan_20.png", "Lab_Panal_Spoon.png", "Lab_Dad_4.png"},
    {"Lab_Scan_Knife_2_21.png", "Lab_Panal_knife1.png", "Lab_Dad_5.png", Puzzle::Knife},
    {"Lab_Scan_11_18_22.png", "Lab_Panal_Gun4.png", "Lab_Dad_4.png"},
    {"Lab_Scan_23.png", "Lab_Panal_Gun6.png", "Lab_Dad_5.png", Puzzle::Ring},
    {"Lab_Scan_14_19_24_28.png", "Lab_Panal_Knife3.png", "Phase24_Panel_10.png"},
    {"Lab_Scan_Axe_3_14_25_27.png", "Lab_Panal_Axe1.png", "Lab_Dad_6.png"},
    {"Lab_Scan_8_16_26.png", "Lab_Panal_Gun3.png", "Lab_Dad_3.png", Puzzle::Gun},
    {"Lab_Scan_Axe_3_14_25_27.png", "Lab_Panal_Axe1.png", "Lab_Dad_5.png", Puzzle::Lollipop},
    {"Lab_Scan_14_19_24_28.png", "Lab_Panal_Knife3.png", "Lab_Dad_2.png"},
    {"Lab_Scan_13_29.png", "Lab_Panal_Gun5.png", "Lab_Dad_6.png"},
    {"Lab_Scan_7_30.png", "Lab_Panal_Hammer1.png", "Lab_Dad_4.png"},
}};

}  // namespace game
