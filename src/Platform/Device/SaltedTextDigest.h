#pragma once

#include <string>

#include "Platform/Task/Task.h"

namespace olvex {

/// `Sha256` of `salt` followed by `bytes` read as text. A song takes many frames to digest, so another thread does it.
Task<std::string> SaltedTextDigest(std::string salt, std::string bytes);

}  // namespace olvex
