/*
 * Moves the shared progress variables to and from the settings store. On a first launch the
 * variables' initial values are written out, and every launch then reads the store back into them,
 * so both cases end with the same loading step. Values that can't be right are logged but kept.
 */
#include "game/shell/progress.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/services.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kLaunchedKey = "isRunMoreThanOnce";

/// Such values are still used as they are, but the player should learn why the game acts oddly.
void reportImpossibleProgress() {
    const auto isNegative = [](const Stored<int>& stock) { return stock.value < 0; };
    if (!isLevel(Is_Current_Level)) {
        logError("the save names %d as the next case, so no solved case can be recorded",
                 Is_Current_Level);
    }
    if (IS_LEVE_LCOMPLITE < 0 || get_Star1 < 0 || std::ranges::any_of(kHintStocks, isNegative)) {
        logError("the save holds a negative number of cases, stars or hints");
    }
}

}  // namespace

int load(const Stored<int>& stored) {
    // Writes through the reference inside the const entry, so the variable itself is updated.
    return stored.value = settings().integer(stored.key);
}

bool load(const Stored<bool>& stored) {
    return stored.value = settings().boolean(stored.key);
}

void store(const Stored<int>& stored) {
    settings().setInteger(stored.key, stored.value);
}

void store(const Stored<bool>& stored) {
    settings().setBoolean(stored.key, stored.value);
}

bool isFirstRun() {
    // Relies on a key that was never written reading as false.
    return !settings().boolean(kLaunchedKey);
}

// Saves whatever the variables hold now, so it has to run before play changes them and before
// loadProgress() overwrites them.
void writeFirstRunDefaults() {
    for (const auto& flag : kSolvedFlags) store(flag);
    settings().setBoolean(kLaunchedKey, true);
    settings().setInteger(kHighestCompletedKey, IS_LEVE_LCOMPLITE);
    settings().setInteger(kFrontierKey, Is_Current_Level);
    for (const auto& flag : kAreaFlags) store(flag);
    for (const auto& stock : kHintStocks) store(stock);
    settings().setInteger(kStarTotalKey, get_Star1);
    settings().flush();
}

void loadProgress() {
    IS_LEVE_LCOMPLITE = settings().integer(kHighestCompletedKey);
    logDebug("%s=%d", kHighestCompletedKey, IS_LEVE_LCOMPLITE);
    Is_Current_Level = settings().integer(kFrontierKey);
    logDebug("%s=%d", kFrontierKey, Is_Current_Level);
    settings().flush();

    for (const auto& stock : kHintStocks) load(stock);
    // Both totals come from the one key.
    for (int* total : {&get_Star, &get_Star1}) {
        *total = settings().integer(kStarTotalKey);
        logDebug("GET_STAR=======%d", *total);
    }
    for (const auto& flag : kAreaFlags) load(flag);
    for (const auto& flag : kSolvedFlags) load(flag);
    settings().flush();

    // Comes last, as it checks the variables that were just loaded.
    reportImpossibleProgress();
}

bool checkPlayedLevel(const char* scene) {
    // The number starts at 0, so a scene asked for before a level is chosen is refused here,
    // before it indexes a table by level.
    if (isLevel(Get_Level_No)) return true;
    logError("cannot create the %s: there is no case %d", scene, Get_Level_No);
    return false;
}

}  // namespace game
