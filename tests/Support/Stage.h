#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Draw/Bitmap.h"
#include "Platform/Draw/Color.h"
#include "Platform/Engine.h"
#include "Support/Folders.h"

namespace olvex::test {

/// The engine on virtual time with no server, for tests that build a few objects of their own.
class Stage {
 public:
  explicit Stage(std::vector<SceneEntry> scenes = {}, glm::ivec2 windowSize = {640, 360});

  Scene& scene() const { return Scene::Instance(); }
  Object& Canvas() const { return scene().Canvas(); }

  void Step(int frames = 1);
  /// One frame that lasts that long.
  void Stall(double seconds) { engine_->Step(seconds); }
  void Wait(double seconds);
  void Load(std::string_view sceneName);

  void Tap(Vec2 point);
  /// On the middle of the first active object of that name.
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to, double seconds, double pauseBeforeLifting = 0);

  /// Every active text, joined by "|".
  std::string Texts() const;
  /// Draws the scene. With the environment variable OLVEX_SHOTS set to a folder, a named picture is kept there.
  Bitmap Shot(std::string_view name = {});

 private:
  TempFolder folder_;
  std::optional<Engine> engine_;
};

/// The colour of a 16:9 picture at a canvas point, as 0xRRGGBB.
std::uint32_t PixelAt(const Bitmap& picture, Vec2 point);

}  // namespace olvex::test
