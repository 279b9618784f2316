#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Scene/Component.h"

namespace olvex {

class Graphic;

/// A named node of the scene's tree, which carries components.
///
/// On a canvas an object is the rectangle `rect`, measured from its parent's top left corner with y down, and turns
/// and scales about its middle. In the world it is a sheet of `rect`'s size centred on `position`, with y up.
class Object : public Referable {
 public:
  ~Object();

  std::string name;
  std::string tag;
  Rect rect;
  /// In the world, the place within the parent. On a canvas, a shift from `rect` that animations can use.
  Vec3 position{0};
  /// Degrees about z, then x, then y.
  Vec3 rotation{0};
  Vec3 scale{1};
  /// The opacity of this object and everything under it.
  float alpha = 1;
  /// Higher orders are drawn later, equal ones in tree order. Unset, it is the parent's.
  std::optional<int> order;
  /// Cuts this object and everything under it to its rectangle, for drawing and for touches.
  bool clips = false;
  /// Drawn, and touched, past the canvas into the bars beside it, rather than cut at the canvas' edge.
  bool bleeds = false;
  /// When false, touches pass through this object and everything under it.
  bool takesTouches = true;

  Object& AddChild(std::string childName, Rect childRect);
  /// On a canvas the child covers this object; in the world it is a point.
  Object& AddChild(std::string childName);
  Object& AddChild(std::string childName, Vec3 at, Vec2 size);
  /// A canvas of `pixels` standing in the world, centred on `at`: the place for text among world objects.
  Object& AddSign(std::string childName, Vec3 at, Vec2 pixels, float unitsPerPixel);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component::nextOwner_ = this;
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// `Add<Screen>({.fade = fade, .label = label})` for a component that takes its references as a struct `Refs`.
  template <class T>
  T& Add(typename T::Refs refs) {
    Component::nextOwner_ = this;
    return static_cast<T&>(Attach(std::make_unique<T>(std::move(refs))));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The first descendant of that name, active or not.
  Object* Find(std::string_view childName) const;

  Object* Parent() const { return parent_; }
  std::span<const std::unique_ptr<Object>> Children() const { return children_; }
  std::span<Graphic* const> Graphics() const { return graphics_; }
  /// Moves this object to the end of `parent`'s children, keeping its local values.
  void SetParent(Object& parent);
  /// Makes room so that `SetParent` need not allocate.
  void ReserveChildren(size_t count) { children_.reserve(count); }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active along with all its parents.
  bool IsActive() const { return active_; }

  /// The object goes, with everything under it, at the end of the frame.
  void Destroy();

  /// This object's own area, in which its children are placed.
  Rect Area() const { return {0, 0, rect.w, rect.h}; }
  bool IsInWorld() const { return inWorld_; }
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  /// Turns `matrix`, this object's, into the one that places `Area()`.
  glm::mat4 AreaMatrix(const glm::mat4& matrix) const;
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }

 private:
  friend class Scene;
  Object(std::string objectName, Object* parent);
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActive();
  std::unique_ptr<Object> Detach();

  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  bool activeSelf_ = true;
  bool active_ = true;
  bool inWorld_ = false;
  bool centred_ = false;
  bool dying_ = false;
};

}  // namespace olvex
