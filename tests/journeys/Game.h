#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Support/ChildProcess.h"
#include "Support/Folders.h"

namespace olvex::test {

/// One player's device: `olvex-drive`, in English, on a data directory of its own. When it ends, the game must have
/// met no unhandled error, missed no picture and exited cleanly.
class Game {
 public:
  /// `options` are the driver's, such as {"--server", url}. The driver runs as the last arguments of `launcher`, when
  /// there is one, with its data directory third of them.
  explicit Game(std::vector<std::string> options = {}, std::vector<std::string> launcher = {});
  ~Game();

  /// Runs commands, one a line, and gives the last one's answer. A command that fails throws, with what is on screen.
  nlohmann::json Do(std::string_view script);

  nlohmann::json Dump() { return Do("dump"); }
  std::string Scene() { return Dump()["scene"]; }
  /// The first visible object with that name or end of path; null when there is none.
  nlohmann::json Find(std::string_view name);
  bool Sees(std::string_view name) { return !Find(name).is_null(); }
  /// The text of that object, or else the texts under it joined by "|".
  std::string TextOf(std::string_view name);
  /// Whether any visible text contains `text`.
  bool Reads(std::string_view text);

  std::filesystem::path DataDirectory() const { return home_ / "data"; }
  /// Puts the files that a first start would download in their place.
  void InstallSongs() const;
  /// Quits and starts again on the same data directory.
  void Restart();
  /// SIGKILL. Only `Restart` may follow.
  void Kill();

 private:
  void Start();
  void Quit();
  nlohmann::json Ask(const std::string& command);

  TempFolder home_;
  std::vector<std::string> options_;
  std::vector<std::string> launcher_;
  std::optional<ChildProcess> process_;
  bool failed_ = false;
};

/// Runs commands, one a line, through `ask`, and gives the last one's answer. A command that fails throws, with what is
/// on screen.
nlohmann::json RunScript(std::string_view script, const std::function<nlohmann::json(const std::string&)>& ask);
/// The first visible object of a dump with that name or end of path; null when there is none.
nlohmann::json FindIn(const nlohmann::json& dump, std::string_view name);
/// The text of that object, or else the texts under it joined by "|".
std::string TextIn(const nlohmann::json& dump, std::string_view name);
/// Whether any visible text contains `text`.
bool ReadsIn(const nlohmann::json& dump, std::string_view text);
/// Puts the files that a first start would download in their place.
void InstallSongs(const std::filesystem::path& dataDirectory);

}  // namespace olvex::test
