/*
 * Drives a headless engine frame by frame and feeds it touches, so a test decides how much virtual
 * time passes. Waits, taps and drags all come down to Step, which advances the engine by fixed
 * frames. Texts and Shot then read back what the scene shows.
 */
#include "Support/Stage.h"

#include "Platform/Device/Files.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Placement.h"
#include "Platform/Text/Text.h"
#include "Platform/Window/Screen.h"

namespace olvex::test {
namespace {

constexpr double kFrame = 1.0 / 160;

}  // namespace

Stage::Stage(std::vector<SceneEntry> scenes, glm::ivec2 windowSize) {
  engine_.emplace(Engine::Options{.mode = Engine::Mode::HeadlessVirtualTime,
                                  .window = {.size = windowSize},
                                  .dataDirectory = folder_.Path(),
                                  .serverUrl = "http://127.0.0.1:1",
                                  .seed = 1},
                  std::move(scenes));
}

void Stage::Step(int frames) {
  while (frames-- > 0) engine_->Step(kFrame);
}

// Rounds to whole frames: 0.5 seconds are 80 frames, and less than half a frame is none.
void Stage::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

void Stage::Load(std::string_view sceneName) {
  Scene::Load(sceneName);
  Step();
}

void Stage::Tap(Vec2 point) {
  Input::Instance().QueueTouch(0, TouchPhase::Began, point);
  Input::Instance().QueueTouch(0, TouchPhase::Ended, point);
  Step(2);
}

void Stage::Tap(std::string_view name) {
  std::optional<Vec2> point;
  VisitActive(scene(), [&](const Placement& placement) {
    if (!point && placement.object->name == name) point = placement.ScreenRect().Centre();
  });
  // Throws when no active object has the name, so a misspelt one fails the test at once.
  Tap(point.value());
}

void Stage::Drag(Vec2 from, Vec2 to, double seconds, double pauseBeforeLifting) {
  Input& input = Input::Instance();
  input.QueueTouch(0, TouchPhase::Began, from);
  // Half a second gives 80 moves, the last exactly at the end point. Under one frame there are
  // none, and the touch just begins and ends.
  const int frames = static_cast<int>(seconds / kFrame);
  for (int frame = 1; frame <= frames; ++frame) {
    Step();
    input.QueueTouch(0, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(frame) / frames));
  }
  Wait(pauseBeforeLifting);
  input.QueueTouch(0, TouchPhase::Ended, to);
  Step();
}

std::string Stage::Texts() const {
  std::string texts;
  VisitActive(scene(), [&](const Placement& placement) {
    Text* text = placement.object->Get<Text>();
    if (text != nullptr && !text->GetText().empty()) texts += (texts.empty() ? "" : "|") + text->ShownText();
  });
  return texts;
}

Bitmap Stage::Shot(std::string_view name) {
  const std::string png = Screen::CapturePng();
  const char* folder = std::getenv("OLVEX_SHOTS");
  // Needs both the folder variable and a name; the picture is returned regardless.
  if (folder != nullptr && !name.empty()) Files::Write(fmt::format("{}/{}.png", folder, name), png);
  return Bitmap::Decode(png).value();
}

std::uint32_t PixelAt(const Bitmap& picture, Vec2 point) {
  // Scales from canvas units to pixels, so any picture size works. The point must lie inside the
  // canvas, short of its right and bottom edges.
  const glm::ivec2 at = point / kCanvas.Size() * Vec2(picture.size);
  const std::uint8_t* pixel = &picture.pixels.at((at.y * picture.size.x + at.x) * 4);
  return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

}  // namespace olvex::test
