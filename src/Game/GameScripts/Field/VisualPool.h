#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Scene/Object.h"

namespace olvex {

/// A ring of hidden objects under one parent, each with a `Visual`, that are used in turn.
template <class Visual>
class VisualPool {
 public:
  using Furnish = std::function<Visual&(Object&)>;

  /// The objects are called `name` followed by their number.
  VisualPool(Object& parent, std::string name, int size, Furnish furnish)
      : parent_(parent), name_(std::move(name)), furnish_(std::move(furnish)) {
    for (int i = 0; i < size; ++i) visuals_.push_back(&Make());
  }

  /// The oldest, whether or not it is still showing.
  Visual& Recycle() {
    Visual& visual = *visuals_[next_];
    next_ = (next_ + 1) % visuals_.size();
    return visual;
  }

  /// One that is hidden. The pool grows rather than take a note away from the player.
  Visual& TakeHidden() {
    for (std::size_t tried = 0; tried < visuals_.size(); ++tried) {
      if (Visual& visual = Recycle(); !visual.object().IsActiveSelf()) return visual;
    }
    return *visuals_.emplace_back(&Make());
  }

 private:
  Visual& Make() {
    Object& object = parent_.AddChild(name_ + std::to_string(visuals_.size()));
    object.SetActive(false);
    return furnish_(object);
  }

  Object& parent_;
  std::string name_;
  Furnish furnish_;
  std::vector<Visual*> visuals_;
  std::size_t next_ = 0;
};

}  // namespace olvex
