/*
 * Formats printf-style messages into strings and writes the log lines among them to stderr.
 * `formatted` and both log functions go through `formatList`, and debug lines depend on one shared
 * flag.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

bool isVerbose = false;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list values) {
    va_list measured;
    va_copy(measured, values);
    // Measuring uses up the list it reads, so it gets a copy. A formatting failure is negative,
    // and counts here as length 0.
    const int length = std::max(0, std::vsnprintf(nullptr, 0, format, measured));
    va_end(measured);

    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra byte is for the terminating null, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    return text;
}

}  // namespace

std::string formatted(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = formatList(format, values);
    va_end(values);
    return text;
}

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

void logDebug(const char* format, ...) {
    if (!isVerbose) return;
    va_list values;
    va_start(values, format);
    std::fprintf(stderr, "%s\n", formatList(format, values).c_str());
    va_end(values);
}

void logTagged(const char* tag, const char* text) {
    logDebug("%s: %s", tag, text);
}

void logError(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::fprintf(stderr, "frostmere: %s\n", formatList(format, values).c_str());
    va_end(values);
}

}  // namespace engine
