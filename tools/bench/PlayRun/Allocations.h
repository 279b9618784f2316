#pragma once

#include <cstdint>

namespace olvex::bench {

/// How often this thread has called `operator new`, which the benchmark replaces.
std::int64_t AllocationsSoFar();

}  // namespace olvex::bench
