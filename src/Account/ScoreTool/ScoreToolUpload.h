#pragma once

#include <string>

#include "Common/System/Difficulty.h"
#include "Platform/Task/Task.h"

namespace olvex {

// Copies for the outside score tool. Each answers whether it arrived; its failure is only logged.

struct tScoreToolUserUpload {
  static Task<bool> UploadUserData(std::string userId, std::string pin, bool membership);
};

struct tScoreToolScoreUpload {
  /// The scores are those of the player's records at the call, whoever has logged in by the time they are sent.
  static Task<bool> UploadScoresDifficulty(std::string userId, Difficulty diff);
};

/// The user record and then the Master and the Insanity scores, one after another, all three taken at the call from
/// the player who is logged in. True when all three arrived.
Task<bool> UploadScoreToolCopy(const std::string& userId, const std::string& pin);

}  // namespace olvex
