#pragma once

#include <filesystem>

namespace olvex::content {

struct BuildOptions {
  std::filesystem::path source;
  std::filesystem::path output;
  std::filesystem::path cache;
};

/// Brings `app/` and `server/` of the output folder up to date with the sources. Throws on any fault in them.
void BuildContent(const BuildOptions& options);

}  // namespace olvex::content
