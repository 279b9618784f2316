/*
 * Drives the desktop game by script to check where a remembered login is kept and what a start
 * does when it cannot be had back. A fixture holds one world with a registered account, an X
 * server, a temporary home and an optional secret service. A test stores a login through one game,
 * then stops, locks, resets or damages what holds it, and starts another game on the same data
 * directory. Each scripted game is destroyed before the next begins, so the later one knows only
 * what was stored. Results are checked on the screen and also in the keyring, the file or the
 * proxy's request count.
 */
#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "Platform/Device/Files.h"
#include "Support/SecretService.h"
#include "journeys/DesktopGame.h"
#include "journeys/GameWindow.h"

namespace olvex::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A desktop player's device, whose keyring each test makes as it needs it.
class KeyringJourney : public testing::Test {
 protected:
  // The members below are already made when this body runs, so the display and the home can be
  // used here. The environment must be set before a game starts.
  KeyringJourney() {
    SetEnvironment(display.Environment());
    // XDG_STATE_HOME puts the state folder under the temporary home, which is where Lose() finds
    // the key file.
    SetEnvironment(
        {"ALSOFT_DRIVERS=null", "LANGUAGE=", "LC_ALL=en_US.UTF-8", "XDG_STATE_HOME=" + (home / "state").string()});
    InstallSongs(DataDirectory());
  }

  /// Makes the keyring, and points the game at it.
  void UseKeyring(const std::string& promptDisplay) {
    // The bus variable is read after emplace, because it has to name the service that was just
    // made.
    keyring.emplace(promptDisplay);
    SetEnvironment({keyring->BusVariable()});
  }

  fs::path DataDirectory() const { return home / "data"; }
  // The keyring's entries are looked up by the resolved path of the data directory.
  // weakly_canonical also accepts a path whose last parts do not exist yet.
  std::string Owner() const { return fs::weakly_canonical(DataDirectory()); }

  /// Remembers the account's login as a registration does, and waits until the keyring has taken it.
  void RememberLogin() {
    DesktopGame game(world, DataDirectory());
    game.Do("login " + account.email + " " + Account::kPassword);
    // One login makes two entries, Email and Password, so a count of 1 is a login half stored. The
    // loop waits at most 400 times 0.05, which is 20, and each wait also lets the game run on.
    for (int step = 0; step < 400 && keyring->Count(Owner()) < 2; ++step) game.Do("wait 0.05");
    ASSERT_EQ(keyring->Count(Owner()), 2);
  }

  // Gives no login command, so the account's name can only come from a login that was stored
  // before.
  void ExpectToBeLoggedIn() {
    DesktopGame game(world, DataDirectory());
    game.Do("boot");
    EXPECT_EQ(game.TextOf("UserName"), "Mirei");
  }

  // Members are made in this order and destroyed in reverse: the account needs the world, and the
  // keyring goes before the display on which it prompts.
  World world;
  Account account = world.Register("Mirei");
  XServer display;
  TempFolder home;
  std::optional<SecretService> keyring;
};

TEST_F(KeyringJourney, ARememberedLoginLivesInTheKeyringAloneAndSurvivesARestart) {
  UseKeyring(display.Display());
  RememberLogin();
  EXPECT_EQ(keyring->Entry(Owner(), "Email"), account.email);
  EXPECT_EQ(keyring->Entry(Owner(), "Password"), Account::kPassword);
  // The file is for a device whose secret service does not answer, and must not appear beside a
  // login that the keyring took.
  EXPECT_FALSE(fs::exists(DataDirectory() / "credentials.bin"));
  ExpectToBeLoggedIn();
}

TEST_F(KeyringJourney, WithoutASecretServiceALoginIsRememberedInTheEncryptedFile) {
  UseKeyring(display.Display());
  // The environment goes on naming this keyring's bus, but the service is gone before the game
  // starts.
  keyring->Stop();
  {
    DesktopGame game(world, DataDirectory());
    // The keyring cannot be counted here, so a fixed wait gives the game time to store the login
    // before it is destroyed.
    game.Do("login " + account.email + " " + Account::kPassword + "\nwait 0.5");
  }
  EXPECT_THAT(*Files::Read(DataDirectory() / "credentials.bin"), testing::Not(HasSubstr(Account::kPassword)));
  ExpectToBeLoggedIn();
}

// WayName() uses these values as indexes, so a new one must be added there in the same place.
enum class Unreadable { NoSecretService, PromptDeclined, PromptCannotBeShown };

class UnreadableLogin : public KeyringJourney, public testing::WithParamInterface<Unreadable> {};

// The login stays stored throughout. The message, the guest's run and the last start together show
// that a failed read neither blocks the player nor costs them the login.
TEST_P(UnreadableLogin, IsToldOfAndTheStartGoesOnAsAGuestsUntilTheKeyringCanBeRead) {
  UseKeyring(GetParam() == Unreadable::PromptCannotBeShown ? "" : display.Display());
  RememberLogin();
  // Stopping leaves nobody to ask, while locking leaves a service that needs a prompt before it
  // gives the login.
  GetParam() == Unreadable::NoSecretService ? keyring->Stop() : keyring->Lock();
  std::atomic<int> declined = 0;
  // The prompt comes up while the game is busy with its script, so another thread has to answer
  // it. In the other two cases the loop's condition is false at once and the thread ends.
  std::jthread decliner([&](const std::stop_token& stop) {
    while (GetParam() == Unreadable::PromptDeclined && !stop.stop_requested()) {
      if (SecretService::AnswerPrompt(display.Display(), false, 0.5)) ++declined;
    }
  });
  {
    DesktopGame game(world, DataDirectory());
    game.Do("press StartButton\nuntil object MessageBox/Error");
    EXPECT_THAT(game.TextOf("MessageBox/Error"),
                HasSubstr("The saved login could not be read from the system keyring."));
    game.Do("press Button1\nuntil scene Menu");
    EXPECT_EQ(game.TextOf("UserName"), "GUEST");
    // The rest of the run is a guest's, who may log in on My Page, and whose next start asks the keyring nothing.
    game.Do("press MenuButton\npress MyPageButton\nwait 0.3");
    EXPECT_TRUE(game.Sees("LoginWindowButton"));
    game.Do("load Title\npress StartButton\nuntil scene Menu");
  }
  // Assigning an empty jthread asks the old one to stop and joins it, so the count below is final
  // and nobody declines a prompt of the later start.
  decliner = {};
  // The title was left twice in that run, and a count of 1 shows that only the first time led to a
  // prompt.
  EXPECT_EQ(declined, GetParam() == Unreadable::PromptDeclined ? 1 : 0);
  EXPECT_EQ(world.proxy.Count("/LoginWithEmailAddress"), 0);

  // The restart must leave the keyring readable with its entries still in it, as nobody answers a
  // prompt from here on.
  keyring->Stop();
  keyring->Start();
  ExpectToBeLoggedIn();
}

std::string WayName(const testing::TestParamInfo<Unreadable>& way) {
  constexpr std::array kNames{"NoSecretService", "PromptDeclined", "PromptCannotBeShown"};
  return kNames.at(static_cast<size_t>(way.param));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, UnreadableLogin,
                         testing::Values(Unreadable::NoSecretService, Unreadable::PromptDeclined,
                                         Unreadable::PromptCannotBeShown),
                         WayName);

// LostName() indexes its names by these values, so the order must be the same in both.
enum class Lost { FileCut, FileOverwritten, FileEmptied, FileIsAFolder, KeyRemoved, FileRemoved, KeyringReset };

class LostLogin : public KeyringJourney, public testing::WithParamInterface<Lost> {
 protected:
  /// Leaves the device with automatic login on and a login that it cannot give.
  void Lose(Lost way) {
    const fs::path file = DataDirectory() / "credentials.bin";
    if (way == Lost::KeyringReset) {
      RememberLogin();
      keyring->Reset();
      return;
    }
    // Without the service the login goes to the encrypted file, which the remaining cases then
    // damage.
    keyring->Stop();
    {
      DesktopGame game(world, DataDirectory());
      game.Do("login " + account.email + " " + Account::kPassword + "\nwait 0.5");
    }
    ASSERT_TRUE(fs::is_regular_file(file));
    // Taken before the damage: a file of 100 bytes is cut to its first 50, or overwritten with 100
    // random ones.
    const auto size = fs::file_size(file);
    switch (way) {
      case Lost::FileCut:
        fs::resize_file(file, size / 2);
        break;
      case Lost::FileOverwritten:
        Files::Write(file, RandomBytes(size));
        break;
      case Lost::FileEmptied:
        fs::resize_file(file, 0);
        break;
      case Lost::FileIsAFolder:
        // The file must be gone before a folder can take its name.
        fs::remove(file), fs::create_directory(file);
        break;
      case Lost::KeyRemoved:
        // The key lies outside the data directory. Asserting the removal keeps the case from
        // passing with the key still in place.
        ASSERT_TRUE(fs::remove(home / "state/olvex/credentials.key"));
        break;
      case Lost::FileRemoved:
        fs::remove(file);
        break;
      case Lost::KeyringReset:
        break;
    }
    // The desktop's keyring is there and readable, and holds nothing of the game's.
    keyring->Start();
  }

  static std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    std::ifstream("/dev/urandom", std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
  }
};

TEST_P(LostLogin, IsToldOfWithoutBlamingTheKeyringAndTheStartGoesOnAsAGuestsWithoutTryingIt) {
  UseKeyring(display.Display());
  // A fatal assertion in Lose() ends only Lose(), so this wrapper is needed to end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(Lose(GetParam()));
  const fs::path file = DataDirectory() / "credentials.bin";
  // Read before the game starts, to show afterwards that the failed start changed nothing. The
  // folder case has its own check below.
  const auto damaged = Files::Read(file);
  {
    DesktopGame game(world, DataDirectory());
    game.Do("press StartButton\nuntil object MessageBox/Error");
    const std::string told = game.TextOf("MessageBox/Error");
    EXPECT_THAT(told, HasSubstr("The saved login could not be found or read."));
    EXPECT_THAT(told, HasSubstr("Log in again on MY PAGE."));
    EXPECT_THAT(told, testing::Not(HasSubstr("keyring")));
    game.Do("press Button1\nuntil scene Menu");
    EXPECT_EQ(game.TextOf("UserName"), "GUEST");
    game.Do("press MenuButton\npress MyPageButton\nwait 0.3");
    EXPECT_TRUE(game.Sees("LoginWindowButton"));
  }
  EXPECT_EQ(world.proxy.Count("/LoginWithEmailAddress"), 0);
  // What is left of the login stays as it was, for a new login to replace.
  EXPECT_EQ(Files::Read(file), damaged);
  EXPECT_EQ(fs::is_directory(file), GetParam() == Lost::FileIsAFolder);
  RememberLogin();
  ExpectToBeLoggedIn();
}

std::string LostName(const testing::TestParamInfo<Lost>& way) {
  constexpr std::array kNames{"FileCut",    "FileOverwritten", "FileEmptied", "FileIsAFolder",
                              "KeyRemoved", "FileRemoved",     "KeyringReset"};
  return kNames.at(static_cast<size_t>(way.param));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, LostLogin,
                         testing::Values(Lost::FileCut, Lost::FileOverwritten, Lost::FileEmptied, Lost::FileIsAFolder,
                                         Lost::KeyRemoved, Lost::FileRemoved, Lost::KeyringReset),
                         LostName);

TEST_F(KeyringJourney, WhileTheKeyringWaitsForThePlayerTheWindowGoesOnAndCloses) {
  UseKeyring(display.Display());
  RememberLogin();
  keyring->Lock();
  // The window is driven by clicks rather than by script, because the prompt must stay unanswered
  // while the game runs.
  GameWindow window(world, display, DataDirectory(), {keyring->BusVariable()});
  ASSERT_TRUE(window.ClickUntil(world, 960, 400, "/filelist-min/"));
  for (int second = 0; second < 60 && !SecretService::IsPromptShown(display.Display()); ++second) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  ASSERT_TRUE(SecretService::IsPromptShown(display.Display()));

  // Below the prompt, the title's rings turn on.
  constexpr int kBelowThePrompt = 200;
  const std::string before = window.Picture(kBelowThePrompt);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // Compared inside EXPECT_TRUE so that a failure does not print two whole pictures.
  EXPECT_TRUE(window.Picture(kBelowThePrompt) != before) << "The screen stood still";
  EXPECT_EQ(window.CloseWindow(10), 0);
  // The question goes with the game.
  for (int step = 0; step < 50 && SecretService::IsPromptShown(display.Display()); ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_FALSE(SecretService::IsPromptShown(display.Display()));
  EXPECT_EQ(world.proxy.Count("/LoginWithEmailAddress"), 0);
}

class LockedErase : public KeyringJourney, public testing::WithParamInterface<bool> {};

TEST_P(LockedErase, RemovesTheLoginAfterTheUnlockOrSaysSoAndRemovesItAtTheNextStart) {
  const bool unlocks = GetParam();
  UseKeyring(display.Display());
  RememberLogin();
  keyring->Lock();
  // Started before the erase, since the prompt appears while the game's script runs. The thread is
  // joined when the test ends, by the early return too.
  std::jthread player([&] { SecretService::AnswerPrompt(display.Display(), unlocks, 30); });
  {
    DesktopGame game(world, DataDirectory());
    game.Do("press Setting\npress CashDelete\npress CashYes");
    if (unlocks) {
      for (int step = 0; step < 600 && game.Sees("CashDialog"); ++step) game.Do("wait 0.1");
      EXPECT_FALSE(game.Sees("MessageBox"));
      EXPECT_EQ(keyring->Count(Owner()), 0);
      return;
    }
    game.Do("until object MessageBox/Error");
    EXPECT_THAT(game.TextOf("MessageBox/Error"), HasSubstr("The saved login could not be removed"));
    game.Do("press Button1");
    // A declined unlock must leave both entries, not one of them.
    EXPECT_EQ(keyring->Count(Owner()), 2);
  }

  keyring->Stop();
  keyring->Start();
  DesktopGame game(world, DataDirectory());
  // No erase is asked for this time: the new game has to finish the earlier one by itself, before
  // boot could use the login.
  for (int step = 0; step < 400 && keyring->Count(Owner()) > 0; ++step) game.Do("wait 0.05");
  EXPECT_EQ(keyring->Count(Owner()), 0);
  game.Do("boot");
  EXPECT_EQ(game.TextOf("UserName"), "GUEST");
  EXPECT_EQ(world.proxy.Count("/LoginWithEmailAddress"), 0);
}

std::string AnswerName(const testing::TestParamInfo<bool>& unlocks) { return unlocks.param ? "Unlocked" : "Declined"; }

INSTANTIATE_TEST_SUITE_P(UnlockedOrDeclined, LockedErase, testing::Bool(), AnswerName);

}  // namespace
}  // namespace olvex::test
