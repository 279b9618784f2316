/*
 * Makes the server's random ids and tokens and hashes tokens and passwords, all with libsodium.
 * Each function offered here starts the library first, so callers need no set-up.
 */
#include "Accounts/Secrets.h"

#include <array>
#include <limits>
#include <stdexcept>

#include <sodium.h>

namespace olvex::server {
namespace {

constexpr unsigned kArgonPasses = 2;
// 19 MiB for each hash. A stored hash records its own cost, so changing these numbers leaves older
// passwords valid.
constexpr std::size_t kArgonBytes = std::size_t{19} << 20;

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
  // Initialised once, even when several threads arrive together.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(const Bytes& bytes) {
  // Two digits a byte and a closing zero: 65 characters for 32 bytes.
  std::array<char, 2 * sizeof(Bytes) + 1> text;
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

PlayerId NewPlayerId() {
  StartSodium();
  PlayerId bits = 0;
  randombytes_buf(&bits, sizeof bits);
  // Clears the sign bit and sets the lowest, so an id is positive and never 0, which elsewhere
  // means no player.
  return (bits & std::numeric_limits<PlayerId>::max()) | 1;
}

std::string NewToken() {
  StartSodium();
  Bytes token;
  randombytes_buf(token.data(), token.size());
  return Hex(token);
}

std::string HashToken(std::string_view token) {
  StartSodium();
  Bytes hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return Hex(hash);
}

std::string HashPassword(std::string_view password) {
  StartSodium();
  std::array<char, crypto_pwhash_argon2id_STRBYTES> hash;
  // The result holds its own random salt, so hashing one password twice gives different texts, and
  // only VerifyPassword can compare them.
  if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), kArgonPasses, kArgonBytes) != 0) {
    throw std::runtime_error("No memory to hash a password");
  }
  return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  StartSodium();
  if (hash.empty()) {
    // The result is dropped; only the time it takes matters.
    HashPassword(password);
    return false;
  }
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace olvex::server
