#pragma once

#include <cstddef>

namespace bench {

/// How often `new` has been called in this process. SDL is C, so all of those calls are ours.
std::size_t allocationCount();

}  // namespace bench
