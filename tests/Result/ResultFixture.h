#pragma once

#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "Account/User/MyUserData.h"
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/ResultParameter.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Platform/Window/Desktop.h"
#include "Support/FaultProxy.h"
#include "Support/Stage.h"
#include "Support/TestServer.h"

namespace olvex::test {

inline constexpr RhythmResult kFullCombo{995'730, 812, true, {0, 781, 29, 2, 0, 0}, {18, 13}};

/// A finished play with a few misses.
constexpr RhythmResult Scored(int score, bool isClear = true) { return {score, 200, isClear, {0, 600, 90, 40, 9, 7}}; }

struct FakeDesktop final : Desktop {
  void Copy(const std::string& text) override { clipboard = text; }
  void Open(const std::string& /*url*/) override {}

  std::string clipboard;
};

/// A result scene whose flow saves the score and then throws.
inline constexpr const char* kBrokenResult = "BrokenResult";

/// The result scenes with the shipped tables and a real server, fed with hand-offs in place of plays.
class ResultFixture : public testing::Test {
 protected:
  ResultFixture();

  static UserController& User() { return MyUserData::cUser(); }
  void LogIn();
  /// Runs a write, which must succeed.
  void Store(Task<bool> write);
  /// Empty when the board is.
  std::optional<int> BoardScore(const std::string& statistic);

  /// Fills the per-play statics as a play of that chart does, and gives the hand-off's common part.
  static ResultParameter::CommonParameter Played(std::string_view songName, Difficulty eDiff, PlayModes mode,
                                                 const RhythmResult& result);
  /// Loads the scene and runs until its buttons are in, answering every message on the way.
  void Show(const char* sceneName);
  void Until(const std::function<bool()>& holds);

  /// Of the objects that are in view.
  static Object* InView(std::string_view name);
  static std::string TextOf(std::string_view name);
  static std::string SpriteOf(std::string_view name);
  /// Taps, and waits for what the tap sets moving.
  void Press(std::string_view name);

  FakeDesktop desktop;
  Stage stage;
  TestServer server{BuildFolder() / "content/server"};
  FaultProxy proxy{server.Url()};
  /// What the last `Show` met.
  int messages = 0;
  std::set<std::string> windows;
};

}  // namespace olvex::test
