#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace olvex {

/// Pixels in memory: RGBA with the colour multiplied by the opacity, top row first.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> pixels;

  /// From the bytes of a PNG or JPEG file. Safe on any thread.
  static std::optional<Bitmap> Decode(std::string_view file);
  /// The size that a PNG file states, read without decoding it.
  static std::optional<glm::ivec2> SizeOfPng(const std::filesystem::path& file);

  Bitmap Halved() const;
  /// The bytes of a PNG file; meant for opaque bitmaps.
  std::string EncodePng() const;
};

}  // namespace olvex
