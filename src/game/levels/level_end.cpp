#include "game/levels/level_end.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/services.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

/// Counts are loaded as they were saved, so one may already be at the limit.
int saturatingAdd(int count, int gain) {
    return std::min(count, std::numeric_limits<int>::max() - gain) + gain;
}

int storeAndReadBack(const char* key, int value) {
    settings().setInteger(key, value);
    return settings().integer(key);
}

void setFlag(const Stored<bool>& flag) {
    flag.value = true;
    store(flag);
}

void addToStarTotal(int starRating) {
    set_Star = starRating;
    get_Star1 = saturatingAdd(get_Star1, starRating);
    if (starRating > 1) logDebug("GET_STAR===%d", cnt_Star);
    get_Star = storeAndReadBack(kStarTotalKey, get_Star1);
    logDebug("GET_STAR===%d", get_Star);
    settings().flush();
}

void completeFrontier(int level) {
    const bool isLastLevel = level == kLevelCount;
    setFlag(nth(kSolvedFlags, level));
    if (level % kLevelsPerArea == 0 && !isLastLevel) {
        setFlag(nth(kAreaFlags, level / kLevelsPerArea));
        settings().flush();
    }

    IS_LEVE_LCOMPLITE = storeAndReadBack(kHighestCompletedKey, level);
    logDebug("GET_LEVEL_NO===%d", IS_LEVE_LCOMPLITE);
    if (!isLastLevel) {
        Is_Current_Level = storeAndReadBack(kFrontierKey, level + 1);
        logDebug("IS_CURENT_LEVEL===%d", Is_Current_Level);
    }
}

/// Restores what the frontier implies. With one of these values lost from the save, the frontier
/// case would be locked, and so could never be completed to write it again.
void reopenWayTo(int frontier) {
    const int completed = frontier - 1;
    if (settings().integer(kHighestCompletedKey) < completed) {
        IS_LEVE_LCOMPLITE = storeAndReadBack(kHighestCompletedKey, completed);
    }
    for (int area = 1; area <= completed / kLevelsPerArea; ++area) setFlag(nth(kAreaFlags, area));
}

}  // namespace

void grantHintAfter(int level) {
    if (!isLevel(level + 1)) return;
    const Stored<int>& stock = nth(kHintStocks, level + 1);
    stock.value = saturatingAdd(stock.value, 1);
    store(stock);
    settings().flush();
}

void recordLevelEnd(int playedLevel, int starRating) {
    logDebug("IS_CURENT_LEVEL==complete============++++++++=%d", Is_Current_Level);
    Is_Current_Level = settings().integer(kFrontierKey);
    if (!isLevel(Is_Current_Level)) return;

    // Replays count too: the areas open by the total, which a modest player could otherwise never
    // reach.
    if (starRating > 0) addToStarTotal(starRating);
    if (playedLevel == Is_Current_Level) {
        completeFrontier(playedLevel);
    } else {
        reopenWayTo(Is_Current_Level);
    }
    settings().flush();
}

}  // namespace game
