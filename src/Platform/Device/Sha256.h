#pragma once

#include <string>
#include <string_view>

namespace olvex {

/// The SHA-256 digest of `bytes` as 64 upper-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

}  // namespace olvex
