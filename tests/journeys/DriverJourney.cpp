/*
 * Checks the programs from outside, by exit status and output, and then that the game can load its
 * scenes. The two scene tests share LoadEveryScene, which asks the game for its list and visits
 * each entry, once in a game fresh from its start and once after "boot".
 */
#include <gmock/gmock.h>

#include "journeys/Game.h"

namespace olvex::test {
namespace {

using nlohmann::json;

TEST(Programs, AnswerHelpAndRefuseABadOptionWithOneLine) {
  for (const char* program : {"olvex", "olvex-drive", "olvex-server", "olvex-content", "olvex-bench"}) {
    const auto run = [&](const char* option) {
      // The shell gets the program as $0 and the option as $1. Its 2>&1 sends errors down the
      // output that is counted, and exec makes the exit status the program's own.
      ChildProcess child({"sh", "-c", "exec \"$0\" $1 2>&1", BuildFolder() / "bin" / program, option});
      int lines = 0;
      while (child.ReadLine()) ++lines;
      return std::pair(child.Wait(), lines);
    };
    EXPECT_THAT(run("--help"), testing::Pair(0, testing::Gt(3))) << program;
    EXPECT_THAT(run("--no-such-option"), testing::Pair(testing::Ne(0), 1)) << program;
  }
}

TEST(Driver, AnswersABadCommandGoesOnAndFailsAtTheEnd) {
  const TempFolder folder;
  ChildProcess driver({BuildFolder() / "bin/olvex-drive", "--data-dir", folder.Path()});
  const std::pair<const char*, bool> lines[] = {
      {"dance", false},           {"wait", false},         {"wait -1", false},
      {"tap Nothing", false},     {"load Nowhere", false}, {"key F13 down", false},
      {"touch 0 hop 1 1", false}, {"stall 0.25", true},    {"key a down", true},
  };
  for (const auto& [line, ok] : lines) {
    driver.WriteLine(line);
    EXPECT_EQ(json::parse(driver.ReadLine().value())["ok"], ok) << line;
  }
  // The last two commands succeed, yet the earlier failures still decide the exit status.
  EXPECT_EQ(driver.Wait(), 1);
}

// An ASSERT leaves only this function, so scenes after the first bad one are not tried.
void LoadEveryScene(Game& game) {
  const TempFolder shots;
  const json scenes = game.Do("scenes")["scenes"];
  for (const std::string scene : scenes) {
    game.Do("load " + scene + "\nwait 1.5\nshot " + (shots / "shot.png").string());
    const json seen = game.Dump();
    ASSERT_EQ(seen["faults"], 0) << scene;
    ASSERT_EQ(seen["missingPictures"], 0) << scene;
  }
}

TEST(Driver, EverySceneLoadsBeforeTheGameHasStartedUp) {
  Game game({"--size", "320x180"});
  LoadEveryScene(game);
}

TEST(Driver, EverySceneLoadsWithoutAHandOff) {
  Game game({"--size", "320x180"});
  game.Do("boot");
  LoadEveryScene(game);
}

}  // namespace
}  // namespace olvex::test
