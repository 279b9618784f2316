#pragma once

#include <functional>
#include <vector>

#include "Platform/Controls/Control.h"

namespace olvex {

/// Makes its object answer a press and call its listeners on a tap.
class Button : public Control {
 public:
  /// The scale that a press gives the object; 1 leaves its scale alone.
  float pressedScale = 0.96f;

  Button& OnTap(std::function<void()> listener);
  /// `OnTap(menu, &Menu::Open, "Shop")`. A handler that is a task runs as `target`'s own.
  template <class Target, class Handler, class... Args>
  Button& OnTap(Target& target, Handler handler, Args... args) {
    return OnTap([target = Ref<Target>(&target), handler, args...] {
      if (!target) return;
      if constexpr (std::is_void_v<std::invoke_result_t<Handler, Target&, Args...>>) {
        std::invoke(handler, *target, args...);
      } else {
        target->StartTask(std::invoke(handler, *target, args...));
      }
    });
  }

  /// A button that is not interactable is dimmed and swallows its taps.
  void SetInteractable(bool interactable);
  bool IsTappable() const override { return interactable_; }

 private:
  void OnPress(bool down) override { pressed_ = down && interactable_; }
  void OnTap() override;
  void Update() override;

  std::vector<std::function<void()>> listeners_;
  bool interactable_ = true;
  bool pressed_ = false;
  float depth_ = 0;
};

}  // namespace olvex
