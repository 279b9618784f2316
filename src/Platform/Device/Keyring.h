#pragma once

#include <string>

/// The desktop's keyring. `owner` keeps the entries of different data directories apart.
namespace olvex::Keyring {

/// Empty when the entry, or the keyring itself, is absent.
std::string Find(const std::string& owner, const std::string& name);
/// An empty `secret` removes the entry. False when there is no keyring or it refused.
bool Store(const std::string& owner, const std::string& name, const std::string& secret);
void Clear(const std::string& owner);

}  // namespace olvex::Keyring
