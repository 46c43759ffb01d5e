/*
 * Binds each shared progress variable to the key it is saved under, in four tables. The entries
 * hold references, so code that goes through a table and code that names the variable see the same
 * value. A row's position is its level or area number, which makes the order part of the meaning.
 * The keys name values in players' existing saves, so a renamed key would leave the saved value
 * behind.
 */
#include "game/shell/progress.h"

namespace game {

// Using a hint on level 7 goes through the seventh row: Level_7_HINTS drops from 3 to 2 and is
// stored under "Level_7_Get_Hint". Two swapped rows would make two levels spend each other's
// hints. A missing row doesn't compile, because a reference can't be left without a variable.
const std::array<Stored<int>, kLevelCount> kHintStocks{{
    {Level_1_HINTS, "Level_1_Get_Hint"},   {Level_2_HINTS, "Level_2_Get_Hint"},
    {Level_3_HINTS, "Level_3_Get_Hint"},   {Level_4_HINTS, "Level_4_Get_Hint"},
    {Level_5_HINTS, "Level_5_Get_Hint"},   {Level_6_HINTS, "Level_6_Get_Hint"},
    {Level_7_HINTS, "Level_7_Get_Hint"},   {Level_8_HINTS, "Level_8_Get_Hint"},
    {Level_9_HINTS, "Level_9_Get_Hint"},   {Level_10_HINTS, "Level_10_Get_Hint"},
    {Level_11_HINTS, "Level_11_Get_Hint"}, {Level_12_HINTS, "Level_12_Get_Hint"},
    {Level_13_HINTS, "Level_13_Get_Hint"}, {Level_14_HINTS, "Level_14_Get_Hint"},
    {Level_15_HINTS, "Level_15_Get_Hint"}, {Level_16_HINTS, "Level_16_Get_Hint"},
    {Level_17_HINTS, "Level_17_Get_Hint"}, {Level_18_HINTS, "Level_18_Get_Hint"},
    {Level_19_HINTS, "Level_19_Get_Hint"}, {Level_20_HINTS, "Level_20_Get_Hint"},
    {Level_21_HINTS, "Level_21_Get_Hint"}, {Level_22_HINTS, "Level_22_Get_Hint"},
    {Level_23_HINTS, "Level_23_Get_Hint"}, {Level_24_HINTS, "Level_24_Get_Hint"},
    {Level_25_HINTS, "Level_25_Get_Hint"}, {Level_26_HINTS, "Level_26_Get_Hint"},
    {Level_27_HINTS, "Level_27_Get_Hint"}, {Level_28_HINTS, "Level_28_Get_Hint"},
    {Level_29_HINTS, "Level_29_Get_Hint"}, {Level_30_HINTS, "Level_30_Get_Hint"},
}};

// The element type selects the boolean versions of load() and store(). Both the first-run defaults
// and the loading step walk this table as a whole, so a flag listed here needs no further code to
// be saved and restored. These keys have no underscore before the number, unlike those of the
// hints and scores.
const std::array<Stored<bool>, kLevelCount> kSolvedFlags{{
    {level1_done, "IS_Level1_Done"},   {level2_done, "IS_Level2_Done"},
    {level3_done, "IS_Level3_Done"},   {level4_done, "IS_Level4_Done"},
    {level5_done, "IS_Level5_Done"},   {level6_done, "IS_Level6_Done"},
    {level7_done, "IS_Level7_Done"},   {level8_done, "IS_Level8_Done"},
    {level9_done, "IS_Level9_Done"},   {level10_done, "IS_Level10_Done"},
    {level11_done, "IS_Level11_Done"}, {level12_done, "IS_Level12_Done"},
    {level13_done, "IS_Level13_Done"}, {level14_done, "IS_Level14_Done"},
    {level15_done, "IS_Level15_Done"}, {level16_done, "IS_Level16_Done"},
    {level17_done, "IS_Level17_Done"}, {level18_done, "IS_Level18_Done"},
    {level19_done, "IS_Level19_Done"}, {level20_done, "IS_Level20_Done"},
    {level21_done, "IS_Level21_Done"}, {level22_done, "IS_Level22_Done"},
    {level23_done, "IS_Level23_Done"}, {level24_done, "IS_Level24_Done"},
    {level25_done, "IS_Level25_Done"}, {level26_done, "IS_Level26_Done"},
    {level27_done, "IS_Level27_Done"}, {level28_done, "IS_Level28_Done"},
    {level29_done, "IS_Level29_Done"}, {level30_done, "IS_Level30_Done"},
}};

// Neither the first-run defaults nor loadProgress() touches this table, so the scores start at 0
// in each run whatever the store holds. The keys begin with "IS" and the variables with "Is".
const std::array<Stored<int>, kLevelCount> kRunningScores{{
    {Is_Level_1_Score, "IS_Level_1_Score"},   {Is_Level_2_Score, "IS_Level_2_Score"},
    {Is_Level_3_Score, "IS_Level_3_Score"},   {Is_Level_4_Score, "IS_Level_4_Score"},
    {Is_Level_5_Score, "IS_Level_5_Score"},   {Is_Level_6_Score, "IS_Level_6_Score"},
    {Is_Level_7_Score, "IS_Level_7_Score"},   {Is_Level_8_Score, "IS_Level_8_Score"},
    {Is_Level_9_Score, "IS_Level_9_Score"},   {Is_Level_10_Score, "IS_Level_10_Score"},
    {Is_Level_11_Score, "IS_Level_11_Score"}, {Is_Level_12_Score, "IS_Level_12_Score"},
    {Is_Level_13_Score, "IS_Level_13_Score"}, {Is_Level_14_Score, "IS_Level_14_Score"},
    {Is_Level_15_Score, "IS_Level_15_Score"}, {Is_Level_16_Score, "IS_Level_16_Score"},
    {Is_Level_17_Score, "IS_Level_17_Score"}, {Is_Level_18_Score, "IS_Level_18_Score"},
    {Is_Level_19_Score, "IS_Level_19_Score"}, {Is_Level_20_Score, "IS_Level_20_Score"},
    {Is_Level_21_Score, "IS_Level_21_Score"}, {Is_Level_22_Score, "IS_Level_22_Score"},
    {Is_Level_23_Score, "IS_Level_23_Score"}, {Is_Level_24_Score, "IS_Level_24_Score"},
    {Is_Level_25_Score, "IS_Level_25_Score"}, {Is_Level_26_Score, "IS_Level_26_Score"},
    {Is_Level_27_Score, "IS_Level_27_Score"}, {Is_Level_28_Score, "IS_Level_28_Score"},
    {Is_Level_29_Score, "IS_Level_29_Score"}, {Is_Level_30_Score, "IS_Level_30_Score"},
}};

// One row fewer than there are areas, so an index taken from an area number must stop at the last
// but one.
const std::array<Stored<bool>, kAreaCount - 1> kAreaFlags{{
    {LevelScreen_Level1, "Level_Level1"},
    {LevelScreen_Level2, "Level_Level2"},
    {LevelScreen_Level3, "Level_Level3"},
    {LevelScreen_Level4, "Level_Level4"},
    {LevelScreen_Level5, "Level_Level5"},
    {LevelScreen_Level6, "Level_Level6"},
    {LevelScreen_Level7, "Level_Level7"},
    {LevelScreen_Level8, "Level_Level8"},
    {LevelScreen_Level9, "Level_Level9"},
}};

}  // namespace game
