#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Build/RenderCache.h"

namespace olvex::content {

/// The files that a content build makes, each with a key that says whether the one on disk is current.
/// Paths are relative to the output folder and start with "app/" or "server/".
class Plan {
 public:
  Plan(std::filesystem::path output, std::filesystem::path cache);

  void AddFile(const std::string& path, std::string bytes);

  /// An expensive output. `recipe` holds everything that the result depends on; `render` runs on a
  /// worker thread, and only when the cache has nothing for that recipe.
  void AddRender(const std::string& path, std::string_view recipe, Render render);

  /// A recipe that changes whenever a file whose path starts with `prefix` does.
  std::string RecipeOf(std::string_view prefix) const;

  /// Writes what is out of date and deletes what no step names, sparing the paths that start with
  /// `addedLater`: steps that read this run's outputs may be added for another run.
  void Run(std::optional<std::string_view> addedLater = std::nullopt);

 private:
  struct Step {
    std::string path;
    Render produce;
  };

  void Add(const std::string& path, const std::string& key, Render produce);
  void WritePending();
  void SaveManifest() const;

  std::filesystem::path output_;
  RenderCache cache_;
  std::map<std::string, std::string> plannedKeys_;
  std::map<std::string, std::string> builtKeys_;
  std::vector<Step> pending_;
};

}  // namespace olvex::content
