#pragma once

#include <filesystem>

#include "Platform/Core/Guid.h"

namespace olvex::bench {

/// An empty folder that is deleted with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directory(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("olvex-bench-" + NewGuid());
};

}  // namespace olvex::bench
