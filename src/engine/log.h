#pragma once

#include <string>

namespace engine {

/// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Debug lines are dropped unless this is switched on.
void setVerbose(bool verbose);

/// Writes a debug line to stderr.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

/// Writes a debug line under a tag, as the platform's own log would.
void logTagged(const char* tag, const char* text);

/// Tells the player on stderr that something went wrong.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

}  // namespace engine
