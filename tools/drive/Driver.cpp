/*
 * Plays the game from outside by running it frame by frame. In real-time mode the limiter sets the
 * pace and length of a frame; otherwise each frame is 1/160 s of game time, however quickly it is
 * computed. Objects are looked up by name among those that are visible, and input is queued for
 * the frames that follow. The methods that tap or type therefore run frames themselves before they
 * return.
 */
#include "drive/Driver.h"

#include "Platform/Controls/TextField.h"
#include "Platform/Task/Background.h"
#include "drive/Sight.h"

namespace olvex::drive {
namespace {

constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
// A finger of its own, apart from those of the monkey and the Eight player, so that their touches
// are not mistaken for one another.
constexpr std::int64_t kTapFinger = -2;

Placement Require(std::string_view name) {
  const auto placement = FindVisible(name);
  if (!placement) throw std::runtime_error(fmt::format("No object \"{}\" is visible in {}", name, Scene::Name()));
  return *placement;
}

}  // namespace

Driver::Driver(const Engine::Options& options)
    : game_(options), realTime_(options.mode == Engine::Mode::HeadlessRealTime) {}

void Driver::Frame() {
  if (realTime_) return game_.Step(limiter_.Wait(kFramesPerSecond));
  // Virtual time keeps to the wall clock's pace while the game waits for something real.
  const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrame);
  // While outside work is pending, a frame may take its full 1/160 s of real time, or game-time
  // limits would run out long before an answer could arrive. With nothing pending the loop is
  // skipped.
  while (OutsideWork::Any() && std::chrono::steady_clock::now() < due) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    game_.PollNetwork();
  }
  game_.Step(kFrame);
}

void Driver::Stall(double seconds) {
  // In virtual time a stall is one long step; in real time the thread really sleeps before the
  // next frame.
  if (!realTime_) return game_.Step(seconds);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  Frame();
}

void Driver::Wait(double seconds) {
  // Aiming half a frame early keeps rounding in the clock from adding a frame. For 0.0125 s the
  // end lies at 0.009375 s, so the loop stops after two frames of 0.00625 s even if their sum
  // falls a hair short.
  for (const double end = Time::Now() + seconds - kFrame / 2; Time::Now() < end;) Frame();
}

void Driver::Until(std::string_view what, const std::function<bool()>& holds, int stride) {
  constexpr double kPatience = 600;
  for (const double limit = Time::Now() + kPatience; !holds();) {
    if (Time::Now() > limit) throw std::runtime_error(fmt::format("Gave up waiting for {} in {}", what, Scene::Name()));
    for (int i = 0; i < stride; ++i) Frame();
  }
}

void Driver::UntilScene(std::string_view name) {
  if (!Scene::Has(name)) throw std::runtime_error(fmt::format("There is no scene \"{}\"", name));
  Until(name, [&] { return Scene::Name() == name; });
}

void Driver::UntilReachable(std::string_view name) {
  // It has to be at rest as well, or it would slide from under the finger.
  std::optional<Vec2> last;
  const auto isReady = [&] {
    const auto placement = FindVisible(name);
    const auto middle =
        placement && IsReachable(*placement) ? std::optional(placement->ScreenRect().Centre()) : std::nullopt;
    const auto before = std::exchange(last, middle);
    // Two looks in a row, 8 frames apart, must find the centre less than 2 units from where it
    // was. A look that finds nothing reachable clears the last position, so the comparison starts
    // anew.
    return middle && before && glm::distance(*middle, *before) < 2;
  };
  Until(name, isReady, 8);
}

void Driver::Tap(std::string_view name) { TapAt(Require(name).VisibleRect().Centre()); }

void Driver::TapAt(Vec2 point) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::Instance().QueueTouch(kTapFinger, phase, point);
    // Frames run between the phases, so the press and the release are not queued for the same one.
    Frame();
    Frame();
  }
}

void Driver::Type(std::string_view name, std::string_view text) {
  const Ref<TextField> field = Require(name).object->Get<TextField>();
  if (!field) throw std::runtime_error(fmt::format("\"{}\" is not a text field", name));
  Tap(name);
  // The reference is tested again because the tap ran frames, in which the field may have gone.
  if (!field || !field->IsFocused()) throw std::runtime_error(fmt::format("\"{}\" is covered", name));

  Input& input = Input::Instance();
  const auto press = [&](Key key) {
    input.QueueKey(key, true);
    input.QueueKey(key, false);
  };
  for (size_t i = 0; i < field->GetText().size(); ++i) press(Key::Backspace);
  input.QueueText(std::string(text));
  press(Key::Return);
  Frame();
}

}  // namespace olvex::drive
