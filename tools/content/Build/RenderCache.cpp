#include "Build/RenderCache.h"

#include <cstdio>
#include <stdexcept>

#include <sys/file.h>

#include "Build/Files.h"
#include "Platform/Core/Handle.h"

namespace olvex::content {

RenderCache::RenderCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

std::string RenderCache::Get(const std::string& key, const Render& render) const {
  const auto entry = folder_ / key;
  if (exists(entry)) return ReadFile(entry);

  // The lock only saves doing the work twice; entries are safe without it, being written in one step.
  const auto lockPath = folder_ / (key + ".lock");
  const Handle<std::FILE, std::fclose> lock(std::fopen(lockPath.c_str(), "we"));
  if (!lock) throw std::runtime_error("cannot write to the cache " + folder_.string());
  flock(fileno(lock.get()), LOCK_EX);
  if (!exists(entry)) WriteFile(entry, render());
  std::filesystem::remove(lockPath);
  return ReadFile(entry);
}

}  // namespace olvex::content
