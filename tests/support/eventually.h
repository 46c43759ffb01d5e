#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Waits for what another process or thread will bring about. The limit only ends a hopeless wait.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}
