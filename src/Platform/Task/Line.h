#pragma once

#include <list>

#include "Platform/Task/Wait.h"

namespace olvex {

/// Tasks that take turns, one at a time and in the order they joined.
class Line {
 public:
  /// A task's place in the line, from when it joins until it goes: `const Line::Place place(line);` and then
  /// `co_await place.Turn();`.
  class Place {
   public:
    explicit Place(Line& line) : line_(line) { line_.places_.push_back(this); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { line_.places_.remove(this); }

    /// Until every place before this one has gone.
    auto Turn() const {
      return WaitUntil([this] { return line_.places_.front() == this; });
    }

   private:
    Line& line_;
  };

 private:
  std::list<const Place*> places_;
};

}  // namespace olvex
