#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

namespace olvex {

/// The unjudged notes of one lane, oldest first. It allocates only if it has to outgrow its capacity.
template <class Visual>
class NoteRing {
 public:
  struct Note {
    float time = 0;
    Visual* visual = nullptr;
  };

  explicit NoteRing(std::size_t capacity = 100) : slots_(std::max<std::size_t>(capacity, 1)) {}

  /// The one note that can be judged; null when there is none.
  const Note* Head() const { return size_ == 0 ? nullptr : &slots_[head_]; }

  void Push(float time, Visual& visual) {
    if (size_ == slots_.size()) Grow();
    slots_[(head_ + size_++) % slots_.size()] = {time, &visual};
  }

  Note Pop() {
    assert(size_ > 0);
    const Note note = slots_[head_];
    head_ = (head_ + 1) % slots_.size();
    --size_;
    return note;
  }

 private:
  void Grow() {
    std::rotate(slots_.begin(), slots_.begin() + head_, slots_.end());
    head_ = 0;
    slots_.resize(2 * size_);
  }

  std::vector<Note> slots_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace olvex
