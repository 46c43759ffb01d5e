#pragma once

/// What closing a case writes to the settings store.
namespace game {

/// Gives the level after `level`, if there is one, one more hint.
void grantHintAfter(int level);

/// Adds the rating to the star total and, unless the case was a replay, moves the frontier on.
void recordLevelEnd(int playedLevel, int starRating);

}  // namespace game
