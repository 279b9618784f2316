#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace olvex::server {

/// Random and positive.
using PlayerId = std::int64_t;

/// The id as clients know it.
inline std::string PublicId(PlayerId player) { return fmt::format("{:016X}", player); }

}  // namespace olvex::server
