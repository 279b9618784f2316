/*
 * Collects convex polygons as triangles in shared arrays. Polygons keep the order in which they
 * are added, so one joins the latest batch if the material is equal and otherwise starts a new
 * batch.
 */
#include "Platform/Draw/DrawList.h"

namespace olvex {

DrawList::DrawList() {
  vertices.reserve(32768);
  indices.reserve(65536);
  batches.reserve(256);
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::Add(const Polygon& polygon, const Material& material) {
  if (polygon.IsEmpty()) return;
  if (batches.empty() || batches.back().material != material) batches.push_back({material, indices.size()});

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Corner& corner : polygon.Corners()) {
    // Clamping comes first so that the bytes can't overflow; the added half rounds, so 0.5 becomes
    // 128.
    const glm::u8vec4 color(glm::clamp(corner.color, 0.0f, 1.0f) * 255.0f + 0.5f);
    vertices.push_back({corner.place, corner.uv, {color.r, color.g, color.b, color.a}});
  }
  // The triangles fan out from the first corner: four corners give 0, 1, 2 and 0, 2, 3.
  for (std::uint32_t i = first + 2; i < vertices.size(); ++i) {
    for (const std::uint32_t index : {first, i - 1, i}) indices.push_back(index);
  }
  batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

}  // namespace olvex
