#pragma once

#include <functional>
#include <stdexcept>

#include "Platform/Scene/Ref.h"
#include "Platform/Task/Detach.h"

namespace olvex {

class Object;

/// A behaviour on an object, made with `Object::Add`. Its tasks and timed calls die with it.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  /// A disabled component is neither updated nor drawn, and takes no touches.
  bool enabled = true;

  template <class T>
  void StartTask(Task<T> task) {
    tasks_.Start(std::move(task));
  }

  /// Runs `task` as this component's own, for a caller that may outlive the component: should it be destroyed first,
  /// the caller gets an error and the task never touches it again.
  template <class T>
  Task<T> Own(Task<T> task) {
    auto state = std::make_shared<detail::DetachedState<T>>();
    tasks_.Start(detail::RunDetached(std::move(task), state));
    return JoinWhileAlive(Ref<Component>(this), std::move(state));
  }

  /// Calls `call` after `seconds`, whether or not the object is active then.
  void Invoke(double seconds, std::function<void()> call);

 protected:
  /// `object()` can be used in the constructor already.
  Component();

  /// Components update from the lowest order to the highest, and in the order of their making within one.
  /// Set it in the constructor.
  int updateOrder = 0;

 private:
  friend class Object;
  friend class Scene;

  /// Once, active or not: when the whole scene has been built, or at once for a component added later.
  virtual void Awake() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every frame while the object is active. A component that does not override it costs nothing.
  virtual void Update() { wantsUpdates_ = false; }
  /// When the object, through itself or a parent, becomes active or inactive.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// While everything destroyed together with this component still exists.
  virtual void OnDestroy() {}

  template <class T>
  static Task<T> JoinWhileAlive(Ref<Component> owner, std::shared_ptr<detail::DetachedState<T>> state) {
    co_await WaitUntil([&] { return state->done || !owner; });
    if (!state->done) throw std::runtime_error("The awaited component was destroyed");
    co_return state->outcome.Take();
  }

  static inline Object* nextOwner_ = nullptr;

  Object* object_;
  TaskScope tasks_;
  bool awake_ = false;
  bool started_ = false;
  bool wantsUpdates_ = true;
};

}  // namespace olvex
