#pragma once

#include <filesystem>
#include <string>

namespace olvex::content {

struct BuildOptions {
  std::filesystem::path source;
  std::filesystem::path output;
  std::filesystem::path cache;
  std::string salt;
};

/// Brings `app/` and `server/` of the output folder up to date with the sources. Throws on any fault in them.
void BuildContent(const BuildOptions& options);

}  // namespace olvex::content
