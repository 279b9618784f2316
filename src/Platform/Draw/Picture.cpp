/*
 * Decodes a picture once into a chain of halved sizes and puts the requested one on a texture.
 * Small levels share the atlas and keep their pixels, since they must be packed again after each
 * clearing; larger levels get a texture of their own.
 */
#include "Platform/Draw/Picture.h"

#include <fstream>
#include <sstream>

#include "Platform/Core/Log.h"

namespace olvex {

Picture::Picture(std::string name, std::filesystem::path file, glm::ivec2 size)
    : name_(std::move(name)), file_(std::move(file)), size_(size) {}

Picture::Picture(std::string name, Bitmap bitmap) : name_(std::move(name)), size_(bitmap.size) {
  // This uses up the flag, so a later `Decode` does not look for a file.
  std::call_once(decoding_, [&] { BuildLevels(std::move(bitmap)); });
}

void Picture::Decode() {
  std::call_once(decoding_, [&] {
    std::ostringstream bytes;
    bytes << std::ifstream(file_, std::ios::binary).rdbuf();
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes.view());
    if (!bitmap) Log::Error("The picture {} is damaged", file_.string());
    // A damaged picture becomes one transparent pixel, so there is always a level to draw.
    BuildLevels(bitmap ? std::move(*bitmap) : Bitmap{{1, 1}, {0, 0, 0, 0}});
  });
}

void Picture::BuildLevels(Bitmap full) {
  constexpr int kSmallestSide = 16;
  levels_.push_back({std::move(full)});
  // A 100 by 40 picture gets a 50 by 20 level and stops there, as 20 is below 32.
  while (std::min(levels_.back().bitmap.size.x, levels_.back().bitmap.size.y) >= 2 * kSmallestSide) {
    levels_.push_back({levels_.back().bitmap.Halved()});
  }
  // Set last, so that a thread which sees it finds the levels complete.
  decoded_ = true;
}

Region Picture::RegionFor(float texelsPerPixel, Atlas& atlas) {
  Decode();
  size_t index = 0;
  // At 4 texels per pixel the value falls to 2 and then 1, which picks the third level.
  for (; texelsPerPixel >= 1.8f && index + 1 < levels_.size(); texelsPerPixel /= 2) ++index;

  Level& level = levels_[index];
  if (std::max(level.bitmap.size.x, level.bitmap.size.y) > Atlas::kLargestEntry) {
    if (level.ownTexture.Id() == 0) {
      level.ownTexture = Texture(level.bitmap.size, level.bitmap.pixels.data());
      // The texture stays with the level, so its pixels are no longer needed.
      level.bitmap.pixels = std::vector<std::uint8_t>();
    }
    return {level.ownTexture.Id(), {0, 0, 1, 1}};
  }
  if (std::exchange(level.atlasGeneration, atlas.Generation()) != atlas.Generation()) {
    level.region = atlas.Add(level.bitmap.size, level.bitmap.pixels.data());
  }
  return level.region;
}

}  // namespace olvex
