#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Draw/Polygon.h"

namespace olvex {

/// A frame's triangles, in as few batches as its textures allow.
struct DrawList {
  struct Vertex {
    Vec3 place;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
  };

  /// What the triangles of one batch share.
  struct Material {
    unsigned texture = 0;
    /// Nothing shows through, so the rasteriser need not blend.
    bool opaque = false;

    bool operator==(const Material&) const = default;
  };

  struct Batch {
    Material material;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  DrawList();
  void Clear();
  void Add(const Polygon& polygon, const Material& material);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace olvex
