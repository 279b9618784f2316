#pragma once

#include <cstddef>
#include <functional>

namespace olvex::content {

/// Calls `work` for 0 to `count` - 1 on all cores, then rethrows the failure with the lowest index.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace olvex::content
