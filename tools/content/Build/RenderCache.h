#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace olvex::content {

using Render = std::function<std::string()>;

/// A folder of finished renders, named by the hash of their recipes, that concurrent builds may share.
class RenderCache {
 public:
  explicit RenderCache(std::filesystem::path folder);

  /// The bytes stored under `key`, rendered now if no build has done so or is doing so.
  std::string Get(const std::string& key, const Render& render) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace olvex::content
