#pragma once

#include <memory>

namespace olvex {

/// Base of whatever a `Ref` can point to.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable() = default;
  ~Referable() = default;

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

/// A pointer to an object or component that turns null when its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {
    if (target != nullptr) life_ = static_cast<const Referable*>(target)->life_;
  }

  T* Get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace olvex
