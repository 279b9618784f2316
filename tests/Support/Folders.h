#pragma once

#include <filesystem>

namespace olvex::test {

/// The build folder that holds `bin/` and `content/`.
std::filesystem::path BuildFolder();

/// An empty folder that is deleted with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace olvex::test
