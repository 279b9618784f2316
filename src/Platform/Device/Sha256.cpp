/*
 * Hashes a byte string in one call and prints the digest as text.
 */
#include "Platform/Device/Sha256.h"

#include <array>

#include <fmt/format.h>
#include <sodium.h>

namespace olvex {

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // Each byte is zero-padded, so 10 gives `0A`.
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace olvex
