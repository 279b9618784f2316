/*
 * Keeps a build incremental by comparing the key of each planned output with the one in the
 * manifest of an earlier build. Adding a step queues it only when its file is out of date. Run
 * then produces the queue in parallel, removes files that no step planned and saves the manifest.
 * The planned keys outlast a run, so more steps can be added for the next.
 */
#include "Build/Plan.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>

#include "Build/Files.h"
#include "Build/Parallel.h"

namespace olvex::content {
namespace {

constexpr auto kManifest = "manifest.txt";

std::string KeyOf(std::string_view recipe) {
  std::array<unsigned char, 16> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(recipe.data()), recipe.size(),
                     nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace

Plan::Plan(std::filesystem::path output, std::filesystem::path cache)
    : output_(std::move(output)), cache_(std::move(cache)) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  std::ifstream manifest(output_ / kManifest);
  // A line is a key, a space and a path; the path is read to the end of the line, so it may
  // contain spaces.
  for (std::string key, path; manifest >> key >> std::ws && std::getline(manifest, path);) builtKeys_[path] = key;
}

void Plan::AddFile(const std::string& path, std::string bytes) {
  const auto key = KeyOf(bytes);
  Add(path, key, [bytes = std::move(bytes)] { return bytes; });
}

void Plan::AddRender(const std::string& path, std::string_view recipe, Render render) {
  const auto key = KeyOf(recipe);
  // The key comes from the recipe, not from the bytes, so a current file is recognised without
  // rendering. The step holds a pointer to this plan, which must stay where it is until the step
  // has run.
  Add(path, key, [this, key, render = std::move(render)] { return cache_.Get(key, render); });
}

void Plan::Add(const std::string& path, const std::string& key, Render produce) {
  if (!plannedKeys_.emplace(path, key).second) throw std::runtime_error(path + " is made twice");
  const auto built = builtKeys_.find(path);
  if (built != builtKeys_.end() && built->second == key && exists(output_ / path)) return;
  // Forgetting the old key keeps this path out of the manifest that WritePending saves first.
  builtKeys_.erase(path);
  pending_.push_back({path, std::move(produce)});
}

// Covers the steps added so far, so call it after those it should depend on. The map's order makes
// the result independent of the order of adding.
std::string Plan::RecipeOf(std::string_view prefix) const {
  std::string recipe;
  for (const auto& [path, key] : plannedKeys_) {
    if (path.starts_with(prefix)) recipe += path + key;
  }
  return recipe;
}

void Plan::WritePending() {
  // Saved first without the pending files, so that an interrupted build never passes for a whole one.
  SaveManifest();
  ParallelFor(pending_.size(), [this](std::size_t index) {
    const auto& step = pending_[index];
    try {
      WriteFile(output_ / step.path, step.produce());
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", step.path, error.what()));
    }
  });
  // Reached only when all pending steps succeeded; after a failure their keys stay out of the
  // manifest, and the next build makes them again.
  for (const auto& step : pending_) builtKeys_[step.path] = plannedKeys_[step.path];
  pending_.clear();
}

void Plan::Run(std::optional<std::string_view> addedLater) {
  WritePending();
  for (const auto* side : {"app", "server"}) {
    for (const auto& file : FilesUnder(output_ / side)) {
      const auto path = file.lexically_relative(output_).string();
      if (plannedKeys_.contains(path) || (addedLater && path.starts_with(*addedLater))) continue;
      std::filesystem::remove(file);
      builtKeys_.erase(path);
    }
  }
  SaveManifest();
}

void Plan::SaveManifest() const {
  std::string text;
  for (const auto& [path, key] : builtKeys_) text.append(key).append(" ").append(path).append("\n");
  WriteFile(output_ / kManifest, text);
}

}  // namespace olvex::content
