#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace olvex {

/// Named texts in an encrypted file that only the user can read. The key is made on the first write.
class SealedFile {
 public:
  using Entries = std::map<std::string, std::string>;

  SealedFile(std::filesystem::path file, std::filesystem::path keyFile);

  /// Empty when there is no file; none when there is one that cannot be opened, for it is damaged or has lost its key.
  std::optional<Entries> Read() const;
  /// No entries leave no file.
  void Write(const Entries& entries) const;

 private:
  std::filesystem::path file_;
  std::filesystem::path keyFile_;
};

}  // namespace olvex
