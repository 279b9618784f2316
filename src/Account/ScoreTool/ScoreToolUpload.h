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

}  // namespace olvex
