#pragma once

#include <string>
#include <string_view>

#include "Accounts/PlayerId.h"

namespace olvex::server {

PlayerId NewPlayerId();

/// 256 random bits in hexadecimal, for a ticket or a reset link.
std::string NewToken();
/// What the database keeps of a token. A token cannot be guessed, so a fast hash will do.
std::string HashToken(std::string_view token);

/// Argon2id, slow on purpose: not for the I/O thread.
std::string HashPassword(std::string_view password);
/// Takes as long with an empty `hash`, which nothing matches.
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace olvex::server
