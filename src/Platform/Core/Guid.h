#pragma once

#include <string>

namespace olvex {

/// 32 lower-case hexadecimal digits from the system's entropy. Unlike `Random`, they differ between games that were
/// given the same seed.
std::string NewGuid();

}  // namespace olvex
