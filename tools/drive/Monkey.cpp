/*
 * Plays at random for a given span of game time and throws when a new fault is counted or when one
 * stay lasts too long. Run calls Monkey::Act over and over; each call makes one random action and
 * then waits a short random while. Between the calls Run watches the scene's visit number, to
 * count arrivals and to time the stay. The monkey draws from a generator of its own, seeded once
 * from the game's, so its choices take no further numbers from the game.
 */
#include <random>

#include "Platform/Controls/TextField.h"
#include "Platform/Core/Fault.h"
#include "Platform/Core/Random.h"
#include "drive/Command.h"
#include "drive/Sight.h"

namespace olvex::drive {
namespace {

/// Longer than any song, and than a monkey needs to find a way out of any screen.
constexpr double kLongestStay = 600;
constexpr std::int64_t kFinger = -3;

/// Taps, drags and types at random. It favours what it has tapped least, which takes it to the corners of the game.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), chance_(Random::Range(0, 1 << 30)) {}

  void Act() {
    // Of 100 rolls, 70 use a control, 10 tap anywhere, 10 drag, 5 turn the wheel by -4 to 4
    // notches and 5 press a key.
    const int roll = Below(100);
    if (roll < 70) {
      UseAControl();
    } else if (roll < 80) {
      driver_.TapAt(Anywhere());
    } else if (roll < 90) {
      Drag();
    } else if (roll < 95) {
      Input::Instance().QueueWheel(static_cast<float>(Below(9) - 4), Anywhere());
    } else {
      const auto key = static_cast<Key>(Below(static_cast<int>(Key::Count)));
      for (const bool down : {true, false}) Input::Instance().QueueKey(key, down);
    }
    // Mostly hasty, since second taps that come too soon are what find faults.
    driver_.Wait(Below(3) == 0 ? 0.01 * Below(80) : 0.01 * Below(10));
  }

 private:
  int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(chance_); }
  Vec2 Anywhere() { return {Below(1920), Below(1080)}; }

  void UseAControl() {
    std::vector<Placement> controls = VisibleObjects();
    std::erase_if(controls, [](const Placement& it) { return !IsControl(*it.object); });
    // The stable sort below keeps this random order among controls that were used equally often.
    // One time in four the sort is left out, so that well-worn controls get a turn too.
    std::shuffle(controls.begin(), controls.end(), chance_);
    // A control that is not in the map yet is entered with 0, which puts it at the front of the
    // sort.
    const auto uses = [&](const Placement& it) -> int& { return uses_[Scene::Name() + it.object->Path()]; };
    if (Below(4) != 0)
      std::stable_sort(controls.begin(), controls.end(), [&](auto& a, auto& b) { return uses(a) < uses(b); });

    const auto chosen = std::find_if(controls.begin(), controls.end(), IsReachable);
    if (chosen == controls.end()) return driver_.TapAt(Anywhere());
    // Counted before the taps, because they may change the scene, whose name is part of the key.
    ++uses(*chosen);
    // This and the centre are read before tapping, since the taps run frames in which the object
    // may go away.
    const bool isField = chosen->object->Get<TextField>() != nullptr;
    const Vec2 middle = chosen->VisibleRect().Centre();
    // One time in ten the control gets four taps in a row.
    for (int taps = Below(10) == 0 ? 4 : 1; taps > 0; --taps) driver_.TapAt(middle);
    if (isField) Type();
  }

  void Type() {
    constexpr std::array kTexts{"1",  "-7",         "99999999999", "a@b.example", "secret1", "  ",
                                "星", "<size=900>", "../..",       "{0}%s",       "\xff\xfe"};
    for (int pieces = 1 + Below(2); pieces > 0; --pieces) Input::Instance().QueueText(kTexts[Below(kTexts.size())]);
    driver_.Frame();
  }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    // From 2 to 31, and the loop includes both ends, so even the shortest drag has a press, one
    // move and a release. The release lands exactly on the target, where the fraction is 1.
    const int frames = 2 + Below(30);
    for (int frame = 0; frame <= frames; ++frame) {
      const TouchPhase phase = frame == 0 ? TouchPhase::Began : frame == frames ? TouchPhase::Ended : TouchPhase::Moved;
      Input::Instance().QueueTouch(kFinger, phase, glm::mix(from, to, static_cast<float>(frame) / frames));
      driver_.Frame();
    }
  }

  Driver& driver_;
  std::mt19937 chance_;
  std::map<std::string, int> uses_;
};

void Run(Call& call) {
  Monkey monkey(call.driver);
  // Faults from before the run are not held against it.
  const int faults = Fault::Count();
  std::map<std::string, int> visits;
  int visit = 0;
  double arrival = 0;
  for (const double end = Time::Now() + call.arguments.Seconds(); Time::Now() < end;) {
    const std::string scene = Scene::Name();
    // The exchange stores the current visit and hands back the former one, so the body runs once
    // for each change.
    if (std::exchange(visit, Scene::Instance().Visit()) != Scene::Instance().Visit()) {
      ++visits[scene];
      arrival = Time::Now();
    }
    if (Time::Now() - arrival > kLongestStay) throw std::runtime_error("The monkey cannot leave " + scene);
    monkey.Act();
    // The scene was read before the action, which may have led elsewhere, hence "in or after".
    if (Fault::Count() > faults) throw std::runtime_error("An unhandled error in or after " + scene);
  }
  call.answer["visits"] = visits;
}

}  // namespace

void AddMonkeyCommand(Commands& commands) { commands["monkey"] = Run; }

}  // namespace olvex::drive
