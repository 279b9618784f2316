/*
 * Adds the commands that let game time pass, either for a given number of seconds or until
 * something is so. The waiting itself is done by the driver; the commands here supply the
 * condition and the name of what is awaited.
 */
#include "drive/Command.h"
#include "drive/Sight.h"

namespace olvex::drive {

void AddTimeCommands(Commands& commands) {
  // Looking at the whole screen costs far more than a frame does.
  constexpr int kLookEvery = 4;

  commands["wait"] = [](Call& call) { call.driver.Wait(call.arguments.Seconds()); };
  commands["stall"] = [](Call& call) { call.driver.Stall(call.arguments.Seconds()); };
  commands["until scene"] = [](Call& call) { call.driver.UntilScene(call.arguments.Rest()); };
  commands["until tappable"] = [](Call& call) { call.driver.UntilReachable(call.arguments.Rest()); };
  commands["until text"] = [](Call& call) {
    // The condition refers to this local, which lives until the driver's wait has returned.
    const std::string text = call.arguments.Rest();
    call.driver.Until(
        text, [&] { return IsTextShown(text); }, kLookEvery);
  };
  commands["until object"] = [](Call& call) {
    const std::string name = call.arguments.Rest();
    call.driver.Until(
        name, [&] { return FindVisible(name).has_value(); }, kLookEvery);
  };
  commands["until gone"] = [](Call& call) {
    const std::string name = call.arguments.Rest();
    call.driver.Until(
        name + " to go", [&] { return !FindVisible(name); }, kLookEvery);
  };
}

}  // namespace olvex::drive
