/*
 * Binds each component to the owner left in `nextOwner_` and runs delayed calls as tasks that end
 * with the component.
 */
#include "Platform/Scene/Component.h"

namespace olvex {
namespace {

Task<> CallLater(double seconds, std::function<void()> call) {
  co_await Delay(seconds);
  call();
}

}  // namespace

Component::Component() : object_(std::exchange(nextOwner_, nullptr)) {
  assert(object_ != nullptr && "components are made with Object::Add");
}

void Component::Invoke(double seconds, std::function<void()> call) { StartTask(CallLater(seconds, std::move(call))); }

}  // namespace olvex
