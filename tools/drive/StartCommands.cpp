/*
 * Adds the commands that start the game and log in. Booting begins at the title, taps through to
 * the menu and returns once its curtain has gone.
 */
#include "Account/User/MyUserData.h"
#include "Common/System/SceneName.h"
#include "drive/Command.h"
#include "drive/Sight.h"

namespace olvex::drive {
namespace {

void Boot(Call& call) {
  Driver& driver = call.driver;
  if (Scene::Name() != SceneName::Title)
    throw std::runtime_error("The game starts from the title, not from " + Scene::Name());
  driver.UntilReachable("StartButton");
  driver.Tap("StartButton");
  driver.Until("the menu", [&] {
    // This runs again and again until the menu is there. A reachable Button1 is accepted only in
    // the download scene with Button2 beside it; anywhere else it ends the boot with an error.
    if (const auto button = FindVisible("Button1"); button && IsReachable(*button)) {
      const bool asksToDownload = Scene::Name() == SceneName::Download && FindVisible("Button2");
      if (!asksToDownload) throw std::runtime_error("The start-up failed in " + Scene::Name());
      driver.Tap("Button1");
    }
    return Scene::Name() == SceneName::Menu;
  });
  // The menu's curtain takes taps for its first moments.
  driver.Until(
      "the menu to open", [] { return !FindVisible("LoadingBg/TapBlocker"); }, 8);
}

}  // namespace

void AddStartCommands(Commands& commands) {
  commands["boot"] = Boot;
  commands["login"] = [](Call& call) {
    // The word is read in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated.
    const std::string email = call.arguments.Word();
    MyUserData::ChangedOutLoginMode(email, call.arguments.Rest());
  };
}

}  // namespace olvex::drive
