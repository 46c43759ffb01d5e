#include "desktop/window_events.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace desktop {
namespace {

using engine::TouchPhase;

constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

/// `x` and `y` are pixels of the picture, from its top left.
void forwardTouch(engine::Runtime& runtime, TouchPhase phase, std::int64_t finger, float x,
                  float y) {
    const engine::Size size = runtime.director().visibleSize();
    const engine::Point location{x, size.height - y};

    // The black bars of a resized window must not reach what is parked beside the screen.
    const engine::Box screen{0, 0, size.width, size.height};
    if (phase == TouchPhase::Began && !screen.contains(location)) return;
    runtime.touch(phase, {finger, location});
}

void forwardMouse(engine::Runtime& runtime, TouchPhase phase, Sint32 x, Sint32 y) {
    forwardTouch(runtime, phase, kMouseFinger, static_cast<float>(x), static_cast<float>(y));
}

void forwardFinger(engine::Runtime& runtime, TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // The fingers on a touchpad only steer the pointer.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // SDL reports a finger on a black bar as being on the very edge of the picture.
    const auto isOnEdge = [](float share) { return share <= 0 || share >= 1; };
    if (phase == TouchPhase::Began && (isOnEdge(event.x) || isOnEdge(event.y))) return;

    const engine::Size size = runtime.director().visibleSize();
    forwardTouch(runtime, phase, event.fingerId, event.x * size.width, event.y * size.height);
}

bool isHidden(Uint32 windowId) {
    return (SDL_GetWindowFlags(SDL_GetWindowFromID(windowId)) & SDL_WINDOW_HIDDEN) != 0;
}

void forwardWindowChange(engine::Runtime& runtime, const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return runtime.enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A window can be maximised, or cease to be, while it stays minimised.
            if (isHidden(change.windowID)) return;
            [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
            return runtime.enterForeground();
        default:
            return;
    }
}

}  // namespace

void forwardEvent(const SDL_Event& event, engine::Runtime& runtime) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return forwardMouse(
                runtime, event.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Began,
                event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return forwardMouse(runtime, TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return forwardFinger(runtime, TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION:
            return forwardFinger(runtime, TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP:
            return forwardFinger(runtime, TouchPhase::Ended, event.tfinger);
        case SDL_WINDOWEVENT:
            return forwardWindowChange(runtime, event.window);
        default:
            return;
    }
}

void runUntilQuit(engine::Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextFrame = Clock::now();
    while (true) {
        SDL_Event event;
        while ((runtime.isInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
            if (event.type == SDL_QUIT) return;
            forwardEvent(event, runtime);
        }
        runtime.advanceFrame();
        runtime.draw();

        // Not every display waits for its refresh, and some refresh much faster than we need.
        nextFrame += std::chrono::duration_cast<Clock::duration>(engine::kFrame);
        nextFrame = std::max(nextFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace desktop
