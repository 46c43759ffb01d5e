#pragma once

namespace engine {

/// The base of whatever is used through a reference and must never be copied or sliced.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace engine
