#include <csignal>
#include <cstdlib>
#include <fstream>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using Fault = FaultProxy::Fault;

/// A launcher that runs the game in a mount namespace of its own, after `mount`, a shell command on "$2", the data
/// directory.
std::vector<std::string> Mounted(const std::string& mount) {
  return {
      "unshare", "--map-root-user", "--mount", "sh", "-c", "mkdir -p \"$2\" && " + mount + " && exec \"$0\" \"$@\""};
}

bool CanMount() { return std::system("unshare --map-root-user --mount true 2>/dev/null") == 0; }

/// A small disk in a mount namespace that outlives the games run on it, so that the test can fill it while a game runs,
/// and free it again.
class SmallDisk {
 public:
  SmallDisk() : holder_({"unshare", "--map-root-user", "--mount", "sh", "-c", "echo $$ && exec sleep infinity"}) {
    pid_ = holder_.ReadLine().value();
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() { holder_.Stop(SIGKILL); }

  /// Runs the game on the disk, which its first start mounts on the data directory.
  std::vector<std::string> Launcher() const {
    return In(R"(mkdir -p "$2" && { mountpoint -q "$2" || mount -t tmpfs -o size=1m tmpfs "$2"; } && exec "$0" "$@")");
  }
  /// Takes the folder's last free block.
  void Fill(const std::filesystem::path& folder) const {
    Run(R"(cat /dev/zero >"$1/filler" 2>/dev/null; true)", folder);
  }
  void Free(const std::filesystem::path& folder) const { Run(R"(rm "$1/filler")", folder); }

 private:
  std::vector<std::string> In(const std::string& script) const {
    return {"nsenter", "-t", pid_, "-U", "-m", "--preserve-credentials", "--", "sh", "-c", script};
  }
  void Run(const std::string& script, const std::filesystem::path& folder) const {
    auto command = In(script);
    command.insert(command.end(), {"sh", folder.string()});
    ASSERT_EQ(ChildProcess(command).Wait(), 0) << script;
  }

  ChildProcess holder_;
  std::string pid_;
};

TEST(Monkey, AGuestCannotBreakTheGame) {
  World world;
  Guest game(world, {"--seed", "11"});
  EXPECT_GE(game.Do("monkey 400")["visits"].size(), 2);
}

TEST(Monkey, NorCanAPlayerWithBoxesToSpend) {
  World world;
  Player game(world, {{"0000_PlayerData", {{"BlueBoxFree", 500}, {"YellowBoxPurchased", 50}}}}, "Mirei",
              {"--seed", "12"});
  EXPECT_GE(game.Do("monkey 400")["visits"].size(), 2);
}

TEST(Hardship, KilledWhileSavingSettingsTheGameStartsAgainWithItsLogin) {
  World world;
  Player game(world);
  for (int round = 0; round < 3; ++round) {
    game.Do("press MenuButton\npress SettingButton\npress Volume/Down\ntap Volume/Down\ntap TapSound/Down");
    game.Kill();
    game.Restart();
    game.Do("boot");
    EXPECT_EQ(game.TextOf("UserName"), "Mirei");
  }
}

TEST(Hardship, ADataDirectoryThatCannotBeUsedIsNamedInOneLine) {
  const TempFolder folder;
  std::ofstream(folder / "file") << "in the way";
  ChildProcess driver(
      {"sh", "-c", "exec \"$0\" --data-dir \"$1\" 2>&1", BuildFolder() / "bin/olvex-drive", folder / "file/data"});
  EXPECT_NE(driver.ReadLine().value().find("file/data"), std::string::npos);
  EXPECT_FALSE(driver.ReadLine());
  EXPECT_NE(driver.Wait(), 0);
}

TEST(Hardship, DownloadsThatCannotBeStoredEndInAMessage) {
  World world;
  Game game(world.Options());
  game.InstallSongs();
  const auto songs = game.DataDirectory() / "Datas/sdFiles";
  std::filesystem::remove(songs / "SG00000001.zv");
  std::filesystem::create_directories(songs / "SG00000001.zv/in the way");
  game.Do("press StartButton\npress Button1\nuntil object MessageBox/Error\npress Button1\nuntil scene Title");
}

TEST(Hardship, KilledWhileAFileIsOnItsWayTheNextStartFetchesItWhole) {
  World world;
  Game game(world.Options());
  game.InstallSongs();
  const auto song = game.DataDirectory() / "Datas/sdFiles/SG00000003.zv";
  std::filesystem::remove(song);
  world.proxy.Fail("SG00000003", Fault::Unanswered);
  game.Do("press StartButton\npress Button1");
  UntilAsked(game, world, "SG00000003");
  game.Kill();
  world.proxy.Heal();
  game.Restart();
  game.Do("boot");
  EXPECT_EQ(std::filesystem::file_size(song),
            std::filesystem::file_size(BuildFolder() / "content/server/blobs/songdatas/SG00000003.zv"));
}

TEST(Hardship, KilledDuringACloudSaveTheNextStartHasTheRecordAsTheServerKeptIt) {
  World world;
  Player player(world);
  constexpr const char* kScore = "0200_SongScore_Regular_Normal";
  constexpr const char* kToSongSelect = "press FreePlay\nuntil scene SongSelect\nuntil tappable Start";
  player.Do(kToSongSelect);
  const auto playAndKill = [&](Fault fault) {
    player.Do("press Start\npress Play\nuntil scene Game");
    world.proxy.Fail(kScore, fault);
    const int before = world.proxy.Count(kScore);
    player.Do("play");
    UntilAsked(player, world, kScore, before);
    player.Kill();
    world.proxy.Heal();
    player.Restart();
    player.Do("boot");
    player.Do(kToSongSelect);
  };

  // The write never reached the server.
  playAndKill(Fault::TimedOut);
  EXPECT_TRUE(player.account.Read(kScore).is_null());
  EXPECT_EQ(player.TextOf("Full/Record/Score"), "000,000");

  // The server kept it, but its answer never came.
  playAndKill(Fault::Unanswered);
  EXPECT_EQ(player.account.Read(kScore)[0]["PlayCount"], 1);
  EXPECT_EQ(player.TextOf("Full/Record/Score"), "1,000,000");
}

TEST(Hardship, ADataFolderThatIsReadOnlyOrFullIsNamedInTheMessage) {
  if (!CanMount()) GTEST_SKIP() << "This machine does not let a test mount a folder of its own";
  constexpr const char* kReadOnly = R"(mount --bind "$2" "$2" && mount -o remount,bind,ro "$2")";
  constexpr const char* kSmall = R"(mount -t tmpfs -o size=1m tmpfs "$2")";
  const std::string full = std::string(kSmall) + R"( && { cat /dev/zero >"$2/filler" 2>/dev/null; true; })";
  const World world;
  // Once the game has run there and ended, its database waits in the folder without a journal.
  const std::string laterReadOnly = std::string(R"(if [ -e "$2/server/olvex.db" ]; then )") + kReadOnly + "; fi";
  // A first start saves its settings at once, and says so when it cannot.
  const std::string toldOfSettings = "until text The data folder cannot be written\npress Button1\n";
  const std::string toldOfFullSettings = "until text The disk is full\npress Button1\n";
  struct Case {
    std::vector<std::string> options;
    std::string mount;
    std::string script;
    bool ranBefore = false;
  } cases[] = {
      // With a server elsewhere it is the game's own writes that fail: the start's, or the download's.
      {world.Options(), kReadOnly,
       toldOfSettings +
           "press StartButton\nuntil object MessageBox\npress Button1\nuntil text The data folder cannot be written"},
      {world.Options(), kSmall,
       "language 0\npress StartButton\nuntil object MessageBox\npress Button1\nuntil text "
       "ストレージの空き容量が足りません"},
      // The game's own server keeps its database in the data folder, and cannot start or write there.
      {{},
       kReadOnly,
       toldOfSettings +
           "press StartButton\nuntil text The data folder cannot be written\npress Button1\nuntil scene Title\n"
           "press StartButton\nuntil text The data folder cannot be written"},
      {{},
       full,
       toldOfFullSettings + "press StartButton\nuntil text The disk is full\npress Button1\nuntil scene Title\n"
                            "press StartButton\nuntil text The disk is full"},
      {{}, laterReadOnly, "press StartButton\nuntil text The data folder cannot be written", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.script);
    Game game(test.options, Mounted(test.mount));
    if (test.ranBefore) game.Restart();
    game.Do(test.script);
    game.Do("press Button1\nuntil scene Title");
  }
}

TEST(Hardship, ASettingThatTheFullDiskRefusesIsToldOfOnceAndSavedOnceThereIsRoom) {
  if (!CanMount()) GTEST_SKIP() << "This machine does not let a test mount a folder of its own";
  const World world;
  const SmallDisk disk;
  Game game(world.Options(), disk.Launcher());
  constexpr const char* kLightModeOn = "LightMode/Box/Glyph";
  game.Do("press Setting");
  ASSERT_TRUE(game.Sees(kLightModeOn));
  disk.Fill(game.DataDirectory());
  game.Do("press LightMode\nuntil text The disk is full");
  EXPECT_TRUE(game.Reads("Free some space and try again."));
  // The game goes on with the value it shows, and what the disk refuses again is not told again.
  game.Do("press Button1\npress LightMode\npress LightMode\nwait 1");
  EXPECT_FALSE(game.Sees("MessageBox"));
  EXPECT_FALSE(game.Sees(kLightModeOn));

  disk.Free(game.DataDirectory());
  game.Do("press 120Mode\nwait 0.5");
  const bool fast = game.Sees("120Mode/Box/Glyph");
  game.Restart();
  game.Do("press Setting");
  EXPECT_FALSE(game.Sees(kLightModeOn));
  EXPECT_EQ(game.Sees("120Mode/Box/Glyph"), fast);
  EXPECT_FALSE(game.Sees("MessageBox"));
}

}  // namespace
}  // namespace olvex::test
