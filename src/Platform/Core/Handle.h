#pragma once

#include <memory>

namespace olvex {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

/// Owns a C library's handle: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace olvex
