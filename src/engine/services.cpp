/*
 * Hands the current runtime's services to game code, looking the runtime up at each call, so one
 * must exist.
 */
#include "engine/services.h"

#include "engine/runtime.h"

namespace engine {

Director& director() {
    return Runtime::current().director();
}

Settings& settings() {
    return Runtime::current().settings();
}

Audio& audio() {
    return Runtime::current().ports().audio;
}

Advertising& advertising() {
    return Runtime::current().ports().advertising;
}

std::uint32_t randomNumber() {
    return Runtime::current().ports().random();
}

}  // namespace engine
