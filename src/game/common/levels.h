#pragma once

#include <cstddef>

namespace game {

inline constexpr int kLevelCount = 30;
inline constexpr int kLevelsPerArea = 3;
inline constexpr int kAreaCount = kLevelCount / kLevelsPerArea;

/// How many objects each crime scene hides.
inline constexpr int kObjectCount = 10;

constexpr bool isLevel(int number) {
    return number >= 1 && number <= kLevelCount;
}

/// Entry `number` of a table. Levels, areas, slots and pieces are all numbered from 1.
template <class Table>
constexpr auto& nth(Table& table, int number) {
    return table[static_cast<std::size_t>(number - 1)];
}

}  // namespace game
