#pragma once

#include <algorithm>
#include <array>

namespace game {

inline constexpr int kMostStars = 5;

/// The stars that a score earns, on the results board and on the map alike.
constexpr int starsFor(int score) {
    constexpr std::array<int, kMostStars> kLowestScores{1, 21, 41, 61, 90};
    return static_cast<int>(std::ranges::upper_bound(kLowestScores, score) - kLowestScores.begin());
}

}  // namespace game
