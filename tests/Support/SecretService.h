#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Support/ChildProcess.h"
#include "Support/Folders.h"

namespace olvex::test {

/// The desktop's keyring for one test: a real Secret Service, gnome-keyring in a D-Bus session of its own. Its login
/// collection opens with `kPassword`. Its unlock prompts show on `display`, and cannot be shown where there is none.
class SecretService {
 public:
  static constexpr const char* kPassword = "open sesame";

  explicit SecretService(const std::string& display = {});
  ~SecretService();

  /// What points a program at this session.
  std::string BusVariable() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

  /// The service's own Lock call, on its login collection.
  void Lock() const;
  /// Ends the keyring, and the session goes on without a Secret Service.
  void Stop();
  /// Starts the keyring again, with its collection unlocked, as a desktop login does.
  void Start();
  /// Starts the keyring afresh without what it held, as a desktop's keyring reset does.
  void Reset();

  /// The secret of the game's entry `name` for the data directory `owner`; none when it has no such entry. The
  /// collection has to be unlocked.
  std::optional<std::string> Entry(const std::string& owner, const std::string& name) const;
  /// How many entries `owner` has, locked or not. It asks no one.
  int Count(const std::string& owner) const;

  /// Answers the unlock prompt once it shows within `seconds`, as a player would: with the password, or by declining.
  /// False when none showed.
  static bool AnswerPrompt(const std::string& display, bool unlocks, double seconds = 60);
  static bool IsPromptShown(const std::string& display);

 private:
  std::vector<std::string> Environment() const;
  std::string Call(const std::string& method, const std::string& arguments) const;

  TempFolder home_;
  std::string display_;
  std::optional<ChildProcess> bus_;
  std::string address_;
  std::optional<ChildProcess> keyring_;
};

}  // namespace olvex::test
