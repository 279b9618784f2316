#pragma once

#include <map>
#include <optional>
#include <string>

#include "Platform/Task/Task.h"

/// The desktop's keyring. Each call runs on a thread of its own, because the keyring may first ask the player to unlock
/// it and wait as long as the player takes; cancelling the call takes that question back. `owner` keeps the entries of
/// different data directories apart.
namespace olvex::Keyring {

using Entries = std::map<std::string, std::string>;

/// Every entry of `owner`, after one unlock prompt at most. None when there is no keyring, or it stayed locked.
Task<std::optional<Entries>> Find(std::string owner);
/// An empty `secret` removes the entry. False when there is no keyring, or it refused or stayed locked.
Task<bool> Store(std::string owner, std::string name, std::string secret);
/// True once no entry of `owner` is left.
Task<bool> Clear(std::string owner);

}  // namespace olvex::Keyring
