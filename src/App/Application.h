#pragma once

#include "Platform/Engine.h"

namespace olvex {

/// The game on its engine, standing on its first scene.
class Application : public Engine {
 public:
  explicit Application(const Options& options);
};

}  // namespace olvex
