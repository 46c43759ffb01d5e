#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Game time. Both a frame and a millisecond are a whole number of its units, so nothing drifts.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 60'000>>;

inline constexpr Duration kFrame = Duration(std::chrono::seconds(1)) / 60;

constexpr Duration fromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr float toSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

}  // namespace engine
