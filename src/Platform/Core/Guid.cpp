/*
 * Joins four 32-bit draws, each padded to eight digits, into one string.
 */
#include "Platform/Core/Guid.h"

#include <random>

#include <fmt/format.h>

namespace olvex {

std::string NewGuid() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace olvex
