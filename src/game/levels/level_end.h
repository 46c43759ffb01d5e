#pragma once

/// What closing a case writes to the settings store.
namespace game {

/// Gives the level after `level`, if there is one, one more hint.
void grantHintAfter(int level);

/// Adds the rating to the star total and moves the frontier on. A replay leaves the frontier where
/// it is, and unlocks the way to it if a damaged save has locked that.
void recordLevelEnd(int playedLevel, int starRating);

}  // namespace game
