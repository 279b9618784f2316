/*
 * Builds and edits the tree of objects and works out their matrices. A child copies its parent's
 * activity, world and centring flags when it is made; `active_` then caches whether it and all its
 * parents are switched on. `Attach` hands components to the scene, while `Destroy` only queues the
 * object there.
 */
#include "Platform/Scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Draw/Graphic.h"
#include "Platform/Scene/Scene.h"

namespace olvex {
namespace {

// Depth first: a child's whole branch is searched before its next sibling, and `root` itself is
// not tested.
template <class Match>
Object* FindDescendant(const Object& root, const Match& match) {
  for (const auto& child : root.Children()) {
    if (match(*child)) return child.get();
    if (Object* found = FindDescendant(*child, match)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), parent_(parent) {
  if (parent == nullptr) return;
  active_ = parent->active_;
  inWorld_ = parent->inWorld_;
  centred_ = parent->centred_;
}

Object::~Object() {
  // Later components may refer to earlier ones and to children, so they go first.
  while (!components_.empty()) components_.pop_back();
  while (!children_.empty()) children_.pop_back();
}

Object& Object::AddChild(std::string childName, Rect childRect) {
  Object& child = *children_.emplace_back(new Object(std::move(childName), this));
  child.rect = childRect;
  return child;
}

Object& Object::AddChild(std::string childName) { return AddChild(std::move(childName), centred_ ? Rect{} : Area()); }

Object& Object::AddChild(std::string childName, Vec3 at, Vec2 size) {
  Object& child = AddChild(std::move(childName), Rect{0, 0, size.x, size.y});
  child.position = at;
  return child;
}

Object& Object::AddSign(std::string childName, Vec3 at, Vec2 pixels, float unitsPerPixel) {
  Object& post = AddChild(childName + "Post", at, {0, 0});
  // The negative y scale turns the world's y up into the canvas's y down. At 0.01 units per pixel,
  // a sign 200 pixels wide spans 2 units.
  post.scale = {unitsPerPixel, -unitsPerPixel, unitsPerPixel};
  Object& sign = post.AddChild(std::move(childName), Rect{}.Centred(pixels.x, pixels.y));
  sign.centred_ = false;
  return sign;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // This comes before `Enrol`, which may call `Awake` at once, so that the handler already finds
  // the graphic listed.
  if (auto* graphic = dynamic_cast<Graphic*>(&attached)) graphics_.push_back(graphic);
  Scene::Instance().Enrol(attached);
  return attached;
}

Object* Object::Find(std::string_view childName) const {
  return FindDescendant(*this, [&](const Object& object) { return object.name == childName; });
}

// Needs a parent, so it is not for roots. The caller receives ownership: dropping the result
// destroys the object.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto slot = std::find_if(siblings.begin(), siblings.end(), [&](const auto& it) { return it.get() == this; });
  std::unique_ptr<Object> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

void Object::SetParent(Object& parent) {
  auto self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  RefreshActive();
}

std::string Object::Path() const { return parent_ == nullptr ? name : parent_->Path() + "/" + name; }

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  const bool active = activeSelf_ && (parent_ == nullptr || parent_->active_);
  // Children depend on this flag alone, so if it is unchanged, nothing below can change either.
  if (active == active_) return;
  active_ = active;
  // By index: a handler may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->awake_) active ? components_[i]->OnEnable() : components_[i]->OnDisable();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

// `doomed_` holds `Ref`s, so an object queued twice, or already gone with its parent, is found
// null and skipped.
void Object::Destroy() { Scene::Instance().doomed_.emplace_back(this); }

glm::mat4 Object::LocalMatrix() const {
  glm::mat4 matrix(1);
  // Each `rotate` multiplies on the right, so the last one written, about z, acts first on a
  // point.
  if (rotation.y != 0) matrix = glm::rotate(matrix, glm::radians(rotation.y), {0, 1, 0});
  if (rotation.x != 0) matrix = glm::rotate(matrix, glm::radians(rotation.x), {1, 0, 0});
  if (rotation.z != 0) matrix = glm::rotate(matrix, glm::radians(rotation.z), {0, 0, 1});
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = glm::vec4(position, 1);
  // Keeps the middle fixed under turning and scaling. For a rect of {10, 20, 100, 40} the centre
  // is (60, 40): at scale 1 the origin lands on (10, 20), at scale 2 on (-40, 0).
  if (!centred_) matrix[3] += glm::vec4(rect.Centre(), 0, 0) - matrix[0] * (rect.w / 2) - matrix[1] * (rect.h / 2);
  return matrix;
}

glm::mat4 Object::WorldMatrix() const {
  return parent_ == nullptr ? LocalMatrix() : parent_->WorldMatrix() * LocalMatrix();
}

glm::mat4 Object::AreaMatrix(const glm::mat4& matrix) const {
  if (!centred_) return matrix;
  // Moves the origin from the middle to the top left corner and flips y. For a 4 by 2 sheet, area
  // point (0, 0) becomes (-2, 1) and (4, 2) becomes (2, -1).
  return {matrix[0], -matrix[1], matrix[2], matrix[3] - matrix[0] * (rect.w / 2) + matrix[1] * (rect.h / 2)};
}

}  // namespace olvex
