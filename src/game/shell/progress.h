#pragma once

#include <array>

#include "game/common/levels.h"

/// The shared progress variables. They mirror the settings store while the game runs, and are all
/// that passes from one scene to the next.
namespace game {

class Common_Panel;

/// The sound switch: 1 for on, 0 for off. Never stored, so every launch starts with sound.
inline int MUSIC = 1;

/// The played level. Only the level map sets it.
inline int Get_Level_No = 0;

/// The frontier level: the next one to complete.
inline int Is_Current_Level = 1;
inline constexpr const char* kFrontierKey = "IS_CURENT_LEVEL";

/// The highest completed level.
inline int IS_LEVE_LCOMPLITE = 0;
inline constexpr const char* kHighestCompletedKey = "GET_LEVEL_NO";

/// The running star total, which opens the map's areas.
inline int get_Star1 = 0;
inline constexpr const char* kStarTotalKey = "GET_STAR";

/// Only for the debug log: the stored total, the last rating added, and a count that stays 0.
inline int get_Star = 0;
inline int set_Star = 0;
inline int cnt_Star = 0;

/// Whether a restart popup is open.
inline bool is_open_wrong_panel = false;

/// The case HUDs of the search and of the line-up, each valid only while its scene lives.
inline Common_Panel* s = nullptr;
inline Common_Panel* glt1 = nullptr;

// The hints left for each level.
inline int Level_1_HINTS = 3, Level_2_HINTS = 3, Level_3_HINTS = 3;
inline int Level_4_HINTS = 3, Level_5_HINTS = 3, Level_6_HINTS = 3;
inline int Level_7_HINTS = 3, Level_8_HINTS = 3, Level_9_HINTS = 3;
inline int Level_10_HINTS = 3, Level_11_HINTS = 3, Level_12_HINTS = 3;
inline int Level_13_HINTS = 3, Level_14_HINTS = 3, Level_15_HINTS = 3;
inline int Level_16_HINTS = 3, Level_17_HINTS = 3, Level_18_HINTS = 3;
inline int Level_19_HINTS = 3, Level_20_HINTS = 3, Level_21_HINTS = 3;
inline int Level_22_HINTS = 3, Level_23_HINTS = 3, Level_24_HINTS = 3;
inline int Level_25_HINTS = 3, Level_26_HINTS = 3, Level_27_HINTS = 3;
inline int Level_28_HINTS = 3, Level_29_HINTS = 3, Level_30_HINTS = 3;

// Whether each level has been solved.
inline bool level1_done = false, level2_done = false, level3_done = false;
inline bool level4_done = false, level5_done = false, level6_done = false;
inline bool level7_done = false, level8_done = false, level9_done = false;
inline bool level10_done = false, level11_done = false, level12_done = false;
inline bool level13_done = false, level14_done = false, level15_done = false;
inline bool level16_done = false, level17_done = false, level18_done = false;
inline bool level19_done = false, level20_done = false, level21_done = false;
inline bool level22_done = false, level23_done = false, level24_done = false;
inline bool level25_done = false, level26_done = false, level27_done = false;
inline bool level28_done = false, level29_done = false, level30_done = false;

// The score of the attempt in progress. It is saved under the level's score key but never loaded.
inline int Is_Level_1_Score = 0, Is_Level_2_Score = 0, Is_Level_3_Score = 0;
inline int Is_Level_4_Score = 0, Is_Level_5_Score = 0, Is_Level_6_Score = 0;
inline int Is_Level_7_Score = 0, Is_Level_8_Score = 0, Is_Level_9_Score = 0;
inline int Is_Level_10_Score = 0, Is_Level_11_Score = 0, Is_Level_12_Score = 0;
inline int Is_Level_13_Score = 0, Is_Level_14_Score = 0, Is_Level_15_Score = 0;
inline int Is_Level_16_Score = 0, Is_Level_17_Score = 0, Is_Level_18_Score = 0;
inline int Is_Level_19_Score = 0, Is_Level_20_Score = 0, Is_Level_21_Score = 0;
inline int Is_Level_22_Score = 0, Is_Level_23_Score = 0, Is_Level_24_Score = 0;
inline int Is_Level_25_Score = 0, Is_Level_26_Score = 0, Is_Level_27_Score = 0;
inline int Is_Level_28_Score = 0, Is_Level_29_Score = 0, Is_Level_30_Score = 0;

// Whether the last level of each area has been solved. The tenth opens nothing, so it has no flag.
inline bool LevelScreen_Level1 = false, LevelScreen_Level2 = false, LevelScreen_Level3 = false;
inline bool LevelScreen_Level4 = false, LevelScreen_Level5 = false, LevelScreen_Level6 = false;
inline bool LevelScreen_Level7 = false, LevelScreen_Level8 = false, LevelScreen_Level9 = false;

/// A variable and its key in the settings store.
template <class Value>
struct Stored {
    Value& value;
    const char* key;
};

/// The families above, by level or by area: `nth(kHintStocks, 7)` is that of level 7.
extern const std::array<Stored<int>, kLevelCount> kHintStocks;
extern const std::array<Stored<bool>, kLevelCount> kSolvedFlags;
extern const std::array<Stored<int>, kLevelCount> kRunningScores;
extern const std::array<Stored<bool>, kAreaCount - 1> kAreaFlags;

/// Reads a variable from its key, and returns it.
int load(const Stored<int>& stored);
bool load(const Stored<bool>& stored);

/// Writes a variable under its key, without a flush.
void store(const Stored<int>& stored);
void store(const Stored<bool>& stored);

/// Writes the initial values to the store, and marks it as having been launched.
void writeFirstRunDefaults();
bool isFirstRun();

/// Overwrites the mirror variables from the store.
void loadProgress();

/// Whether the played level is one of the thirty. If not, says that `scene` can't be created.
bool checkPlayedLevel(const char* scene);

}  // namespace game
