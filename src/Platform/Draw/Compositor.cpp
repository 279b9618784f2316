/*
 * Builds a frame's draw list in three steps: it collects visible graphics and masks from the
 * scene, sorts the graphics, then lets each draw through a painter of its own. All masks must be
 * gathered before the first graphic draws, because a mask can also reach graphics that were
 * visited before it.
 */
#include "Platform/Draw/Compositor.h"

namespace olvex {

Compositor::Compositor() {
  items_.reserve(4096);
  sequence_.reserve(4096);
  masks_.reserve(16);
}

const DrawList& Compositor::Compose(Scene& scene, float resolution, bool waits) {
  // Each scene starts on an empty atlas, so that what it draws shares one page.
  if (std::exchange(visit_, scene.Visit()) != scene.Visit() || atlas_.IsCrowded()) atlas_.Clear();
  items_.clear();
  sequence_.clear();
  masks_.clear();
  list_.Clear();

  VisitActive(scene, [this](const Placement& placement) { Collect(placement); });
  // Equal orders are settled by index, so such graphics draw in the order they were visited.
  std::sort(sequence_.begin(), sequence_.end());

  const Painter::Frame frame{list_, atlas_, glyphs_, masks_, resolution, waits};
  for (const auto& [order, index] : sequence_) {
    Painter painter(frame, items_[index].placement, *items_[index].graphic);
    items_[index].graphic->Draw(painter);
  }
  return list_;
}

void Compositor::Collect(const Placement& placement) {
  for (Graphic* graphic : placement.object->Graphics()) {
    if (!graphic->enabled) continue;
    // Masks branch off before the visibility tests, so a mask works even when its alpha is 0.
    if (typeid(*graphic) == typeid(SpriteMask)) {
      AddMask(placement, static_cast<SpriteMask&>(*graphic));
    } else if (placement.alpha * graphic->color.a > 0 && placement.alpha > 0 && graphic->fillAmount > 0 &&
               !placement.clip.IsEmpty()) {
      sequence_.emplace_back(placement.order, items_.size());
      items_.push_back({placement, graphic});
    }
  }
}

void Compositor::AddMask(const Placement& placement, const SpriteMask& mask) {
  const glm::mat3 area = AreaToScreen(placement);
  // An area squashed to a line has no inside, so it can't be a mask.
  if (placement.object->rect.IsEmpty() || glm::determinant(area) == 0) return;
  const Vec2 size = placement.object->rect.Size();
  const std::array corners{area[2], area * Vec3(size.x, 0, 1), area * Vec3(size, 1), area * Vec3(0, size.y, 1)};
  // The middle tells each edge which side is inside, whichever way the corners run on the screen.
  const Vec3 middle = area * Vec3(size / 2.0f, 1);
  PlacedMask placed{{}, mask.backOrder, mask.frontOrder};
  for (size_t i = 0; i < 4; ++i) placed.edges[i] = EdgeThrough(corners[i], corners[(i + 1) % 4], middle);
  masks_.push_back(placed);
}

}  // namespace olvex
