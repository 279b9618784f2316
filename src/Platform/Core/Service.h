#pragma once

#include <cassert>

namespace olvex {

/// Base of a process-wide service. Whoever constructs one owns it; while it lives, `Instance()` reaches it.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Instance() {
    assert(current_ != nullptr && "the service has not been created");
    return static_cast<T&>(*current_);
  }
  static bool Exists() { return current_ != nullptr; }

 protected:
  Service() {
    assert(current_ == nullptr && "the service exists already");
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace olvex
