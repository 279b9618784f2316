/*
 * Adds the commands that give the game input. The ones for touch, key and wheel only queue an
 * event and answer at once, so a command that runs frames has to follow before the game can react.
 * The ones for tap, press and type go through Driver, which runs the frames itself.
 */
#include "Platform/Input/Input.h"
#include "drive/Command.h"

namespace olvex::drive {
namespace {

// The line gives x before y, and each call of Number uses up a word, so the order of the two reads
// matters.
Vec2 Point(Arguments& arguments) {
  const double x = arguments.Number();
  return {x, arguments.Number()};
}

void QueueTouch(Call& call) {
  static const std::map<std::string, TouchPhase> kPhases{
      {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
  const auto id = static_cast<std::int64_t>(call.arguments.Number());
  const auto phase = kPhases.find(call.arguments.Word());
  if (phase == kPhases.end()) throw std::runtime_error("A touch goes down, moves or goes up");
  Input::Instance().QueueTouch(id, phase->second, Point(call.arguments));
}

void QueueKey(Call& call) {
  const std::string name = call.arguments.Word();
  const std::optional<Key> key = KeyByName(name);
  if (!key) throw std::runtime_error("The game uses no key " + name);
  const std::string way = call.arguments.Word();
  if (way != "down" && way != "up") throw std::runtime_error("A key goes down or up");
  Input::Instance().QueueKey(*key, way == "down");
}

}  // namespace

void AddInputCommands(Commands& commands) {
  commands["touch"] = QueueTouch;
  commands["key"] = QueueKey;
  commands["tap"] = [](Call& call) { call.driver.Tap(call.arguments.Rest()); };
  // Waits until the object is at rest and can be reached, where a plain tap throws at once if it
  // is not visible.
  commands["press"] = [](Call& call) {
    const std::string name = call.arguments.Rest();
    call.driver.UntilReachable(name);
    call.driver.Tap(name);
  };
  commands["wheel"] = [](Call& call) {
    const auto notches = static_cast<float>(call.arguments.Number());
    Input::Instance().QueueWheel(notches, Point(call.arguments));
  };
  commands["type"] = [](Call& call) {
    const std::string name = call.arguments.Word();
    // Without a text the field is only emptied. A name with spaces needs quotes here, as text may
    // follow it.
    call.driver.Type(name, call.arguments.IsEmpty() ? "" : call.arguments.Rest());
  };
}

}  // namespace olvex::drive
