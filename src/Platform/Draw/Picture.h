#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Draw/Atlas.h"
#include "Platform/Draw/Bitmap.h"

namespace olvex {

/// A decoded picture, or one still to be decoded, in several sizes. `Pictures` hands them out.
class Picture {
 public:
  Picture(std::string name, std::filesystem::path file, glm::ivec2 size);
  Picture(std::string name, Bitmap bitmap);

  /// The resource path, or whatever name its maker gave it.
  const std::string& Name() const { return name_; }
  glm::ivec2 Size() const { return size_; }
  bool IsSmall() const { return std::max(size_.x, size_.y) <= Atlas::kLargestEntry; }

  /// Safe on any thread; only the first call works.
  void Decode();
  bool IsDecoded() const { return decoded_; }

  /// The picture on a texture, in the size that suits drawing `texelsPerPixel` of it to each pixel.
  Region RegionFor(float texelsPerPixel, Atlas& atlas);

 private:
  struct Level {
    Bitmap bitmap;
    Texture ownTexture;
    Region region;
    int atlasGeneration = 0;
  };

  void BuildLevels(Bitmap full);

  std::string name_;
  std::filesystem::path file_;
  glm::ivec2 size_;
  std::once_flag decoding_;
  std::atomic<bool> decoded_ = false;
  std::vector<Level> levels_;
};

/// A shared picture; null shows nothing.
using Sprite = std::shared_ptr<Picture>;

}  // namespace olvex
