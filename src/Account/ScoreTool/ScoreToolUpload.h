#pragma once

#include <string>

#include "Common/System/Difficulty.h"
#include "Platform/Task/Task.h"

namespace olvex {

// Copies for the outside score tool. Each is tried once, and its outcome is only logged.

struct tScoreToolUserUpload {
  static Task<> UploadUserData(std::string userId, std::string pin, bool membership);
};

struct tScoreToolScoreUpload {
  static Task<> UploadScoresDifficulty(std::string userId, Difficulty diff);
};

}  // namespace olvex
