#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Scene/Scene.h"
#include "Platform/Window/Window.h"

namespace olvex {

/// Owns every platform service and runs the frame. Whoever creates it provides the `Desktop`.
class Engine {
 public:
  enum class Mode {
    /// A window, the sound card and the user's keyring.
    Player,
    /// None of those, on the wall clock.
    HeadlessRealTime,
    /// None of those; time is whatever `Step` is given.
    HeadlessVirtualTime,
  };

  /// An empty path or address stands for the default.
  struct Options {
    Mode mode = Mode::Player;
    Window::Options window;
    std::filesystem::path dataDirectory;
    std::filesystem::path configFile;
    std::string serverUrl;
    std::string roomsAddress;
    std::optional<std::uint64_t> seed;
    /// Opens the sound card without a window too, to measure the play clock against it.
    bool forcesSoundDevice = false;
  };

  Engine(const Options& options, std::vector<SceneEntry> scenes);
  /// Waits briefly for the process's own tasks, such as a cloud write.
  ~Engine();

  /// One frame of `seconds`, all but the drawing: input, network, tasks and timers, updates, animators.
  void Step(double seconds);
  /// Moves requests on between frames, without letting any time pass.
  void PollNetwork();
  /// Steps and draws by the wall clock until the window is closed.
  void Run();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace olvex
