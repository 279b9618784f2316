#pragma once

#include <cstdint>
#include <utility>

#include "Platform/Core/Geometry.h"

namespace olvex {

/// Owns an RGBA texture of the graphics context.
class Texture {
 public:
  Texture() = default;
  /// `pixels` may be null.
  Texture(glm::ivec2 size, const std::uint8_t* pixels);
  Texture(Texture&& other) noexcept { *this = std::move(other); }
  Texture& operator=(Texture&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~Texture();

  void Write(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* pixels);
  unsigned Id() const { return id_; }
  glm::ivec2 Size() const { return size_; }

 private:
  unsigned id_ = 0;
  glm::ivec2 size_{0};
};

/// A part of a texture.
struct Region {
  unsigned texture = 0;
  Rect uv;
};

}  // namespace olvex
