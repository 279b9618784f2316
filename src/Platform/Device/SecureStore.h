#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Core/Service.h"
#include "Platform/Device/SealedFile.h"

namespace olvex {

/// Named secrets of one data directory: in the system keyring or, where there is none, in an encrypted file.
class SecureStore : public Service<SecureStore> {
 public:
  enum class Mode { PreferKeyring, FileOnly };

  /// `keyFile` holds the file's key, apart from the data directory so that a copy of that gives nothing away. An empty
  /// one stands for the default in the XDG state directory.
  explicit SecureStore(Mode mode, const std::filesystem::path& keyFile = {});

  /// Empty when absent.
  static std::string Get(std::string_view name);
  /// An empty `secret` forgets the entry.
  static void Set(std::string_view name, std::string_view secret);
  static void DeleteAll();

 private:
  bool usesKeyring_;
  std::string owner_;
  SealedFile file_;
};

}  // namespace olvex
