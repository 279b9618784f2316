#pragma once

#include <memory>
#include <string>

#include "Platform/Window/tAspectCamera.h"

namespace olvex {

class Input;

/// The game's window with its graphics context, or a buffer that stands for one where nothing is to be shown.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool offscreen = false;
  };

  explicit Window(const Options& options);
  ~Window();

  glm::ivec2 PixelSize() const;
  glm::ivec2 DisplaySize() const;
  void KeepDisplayAwake(bool awake);

  /// Queues what the player did since the last call. False once the window has been closed.
  bool PumpEvents(Input& input, const tAspectCamera& letterbox);
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace olvex
