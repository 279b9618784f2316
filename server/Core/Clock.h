#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <fmt/chrono.h>

namespace olvex::server {

/// Seconds since 1970.
inline std::int64_t UnixNow() { return std::time(nullptr); }

inline std::string IsoTime(std::int64_t unixTime) { return fmt::format("{:%FT%TZ}", fmt::gmtime(unixTime)); }

}  // namespace olvex::server
