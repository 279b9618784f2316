/*
 * Finds the active objects under a screen point, nearest first. Colliders list themselves in order
 * of construction, which Raycast uses to settle near ties.
 */
#include "Platform/Scene/Collider.h"

#include "Platform/Scene/Placement.h"
#include "Platform/Scene/Scene.h"

namespace olvex {
namespace {

std::vector<Collider*> colliders;

std::optional<float> Meet(const Ray& ray, const Object& object) {
  const glm::mat4 area = object.AreaMatrix(object.WorldMatrix());
  // Solves origin + t * direction = corner + u * side + v * side for (u, v, t). A determinant near
  // zero means the ray runs along the plane.
  const glm::mat3 axes{Vec3(area[0]), Vec3(area[1]), -ray.direction};
  if (std::abs(glm::determinant(axes)) < 1e-9f) return std::nullopt;
  const Vec3 solved = glm::inverse(axes) * (ray.origin - Vec3(area[3]));
  if (solved.z < 0 || !object.Area().Contains(solved)) return std::nullopt;
  return solved.z;
}

bool ComesBefore(const RaycastHit& newer, const RaycastHit& older) {
  constexpr float kSameDistance = 1e-3f;
  // Distance 0, as canvas objects have, goes ahead of everything, so the newest of them is first.
  // World hits at 2 and 2.0005 keep their order.
  return newer.distance == 0 || newer.distance < older.distance - kSameDistance;
}

}  // namespace

Collider::Collider() { colliders.push_back(this); }

Collider::~Collider() { std::erase(colliders, this); }

std::span<RaycastHit> Raycast(Vec2 screenPoint, std::span<RaycastHit> buffer) {
  const Ray ray = Scene::Instance().MainCamera().ScreenPointToRay(screenPoint);
  size_t count = 0;
  for (const Collider* collider : colliders) {
    Object& object = collider->object();
    if (!collider->enabled || !object.IsActive()) continue;
    std::optional<float> distance;
    if (object.IsInWorld()) {
      distance = Meet(ray, object);
    } else if (PlacementOf(object).VisibleRect().Contains(screenPoint)) {
      distance = 0;
    }
    if (!distance) continue;

    const RaycastHit hit{&object, *distance};
    size_t slot = count;
    // Insertion sort that drops the farthest hit when full: a buffer of two holding 1 and 3
    // becomes 1 and 2 when 2 arrives.
    for (; slot > 0 && ComesBefore(hit, buffer[slot - 1]); --slot) {
      if (slot < buffer.size()) buffer[slot] = buffer[slot - 1];
    }
    if (slot < buffer.size()) buffer[slot] = hit;
    count = std::min(count + 1, buffer.size());
  }
  return buffer.first(count);
}

}  // namespace olvex
