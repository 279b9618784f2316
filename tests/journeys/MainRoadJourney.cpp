/*
 * Plays the single player's road by script, from a guest's first song to stored records, and then
 * again with requests that fail. The script constants and helpers move the game between scenes,
 * and each test checks both what the screen says and what the server holds for the account. The
 * first test builds one long history in which later checks depend on earlier plays, so its steps
 * cannot be reordered. The other two arm the proxy with a fault just before the request it should
 * hit, and heal it before going on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Each of these scripts ends in an until, so the next command starts only when its scene or button
// is there.
constexpr const char* kToSongSelect = "press FreePlay\nuntil scene SongSelect";
constexpr const char* kOpenSettings = "press Start\nuntil tappable Setting/Panel/Body/Play";
constexpr const char* kPlay = "press Play\nuntil scene Game";
constexpr const char* kBackToSelect = "press Next\nuntil scene SongSelect\nuntil tappable Start";

/// Turns the folder list down, a notch at a time, until that folder is the chosen one.
void OpenFolder(Game& game, std::string_view title) {
  // The list is dumped anew after each notch, because the objects and their places change as it
  // turns. It turns one way only, so a folder that was already passed is not found.
  for (int notch = 0; notch < 40; ++notch) {
    const auto objects = game.Dump()["objects"];
    for (const auto& object : objects) {
      const std::string path = object["path"];
      // A title whose second rect value is above 900 is passed over until the list has turned
      // further.
      if (!path.ends_with("Face/Title") || object["text"] != title || object["rect"][1] > 900) continue;
      // The part of the path before "/Face" is what gets pressed: "List/Cell 3/Face/Title" would
      // give "List/Cell 3".
      game.Do("press " + path.substr(0, path.find("/Face")) + "\nwait 1");
      return;
    }
    game.Do("wheel 3 180 500\nwait 0.6");
  }
  FAIL() << "No folder is called " << title;
}

// Counts the dumped objects with "/Lamps/Lamp" in their path, so a lamp that is not lit must be
// absent from the dump for this to hold.
int LitLamps(Game& game) {
  const auto objects = game.Dump()["objects"];
  return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const nlohmann::json& object) {
    return object["path"].get<std::string>().find("/Lamps/Lamp") != std::string::npos;
  }));
}

void PlayAsGuestThenRegister(Game& game) {
  game.Do("press FreePlay\npress GuestPlay\nuntil scene SongSelect");
  game.Do(kOpenSettings);
  game.Do(kPlay);
  game.Do("play 70\nuntil tappable Next");
  EXPECT_TRUE(game.Sees("GuestNote"));
  game.Do(kBackToSelect);
  // The guest has just finished this song, so a record of zero shows that the play was not kept.
  EXPECT_EQ(game.TextOf("Full/Record/Score"), "000,000");

  // {0} puts the same password into both fields. The boot at the end starts from the title again,
  // now with the new account.
  game.Do(
      fmt::format("press MenuButton\npress MyPageButton\nuntil tappable RegistName\ntype RegistName Mirei\n"
                  "type RegistMail Mirei@olvex.example\ntype RegistPassword {0}\ntype RegistConfirm {0}\n"
                  "press RegistButton\npress Button1\nuntil scene Title\nboot",
                  Account::kPassword));
}

void CopyAndShare(Game& game, int score) {
  const std::string boast = fmt::format("#ZORVIK_Olvex \nFirst Light[Normal]でスコア{}を達成！", score);
  game.Do("press Copy\nuntil object Copied\nuntil gone Copied\npress Share\nuntil object ShareSheet");
  const auto device = game.Dump()["device"];
  // The two texts differ before the line break: the shared one has a space there and the clipboard
  // has none.
  EXPECT_THAT(device["clipboard"].get<std::string>(), StartsWith(boast + "\nhttp"));
  EXPECT_THAT(device["shared"][0]["text"].get<std::string>(), StartsWith(boast + " \nhttp"));
  EXPECT_GT(std::filesystem::file_size(game.DataDirectory() / "screenShot.png"), 10'000);
  game.Do("press ShareSheet/Panel/Close");
}

TEST(MainRoad, ANewPlayerGoesFromGuestToAnExTrackAndFindsEveryRecordAfterARestart) {
  World world;
  Guest game(world);
  PlayAsGuestThenRegister(game);

  game.Do(kToSongSelect);
  game.Do(kOpenSettings);
  game.Do("press Speed/Up\npress Gauge\npress Mirror");
  game.Do(kPlay);
  // Kept because the retry's gain is counted from it.
  const int firstScore = game.Do("play 50\nuntil tappable Next\nresult")["score"];
  EXPECT_THAT(game.TextOf("RatePlus"), StartsWith("+0.0"));
  EXPECT_THAT(game.TextOf("TitleUnlock"), EndsWith("First Light Play"));
  // The lamps go from 5 to 10 with the retry and are back at 5 after the EX play, which is also
  // the ExCount read from the server at the end.
  EXPECT_EQ(LitLamps(game), 5);
  game.Do("press TitleClose\nuntil gone TitleUnlock");
  CopyAndShare(game, firstScore);

  game.Do("press Retry\nuntil scene Game\nplay\nuntil tappable Next");
  EXPECT_EQ(game.TextOf("Content/Score"), "1,000,000");
  // The gain is the difference to the stored best, written without separators: after a first score
  // of 700000 it reads "+300000".
  EXPECT_EQ(game.TextOf("Gain"), fmt::format("+{}", 1'000'000 - firstScore));
  EXPECT_EQ(game.Find("Content/Rank")["sprite"], "RankImages/RankSPlus");
  EXPECT_EQ(game.Find("Content/Medal")["sprite"], "MedalImages/Aj");
  // The title was earned by the first play and must not be announced again.
  EXPECT_FALSE(game.Sees("TitleUnlock"));
  EXPECT_EQ(LitLamps(game), 10);
  game.Do(kBackToSelect);

  OpenFolder(game, "Chart Lab");
  game.Do(kOpenSettings);
  game.Do(kPlay);
  game.Do("play\nuntil scene ChartLabResult\nuntil tappable Next");
  EXPECT_EQ(game.TextOf("ChartName"), "Dice");
  EXPECT_THAT(game.TextOf("TitleUnlock"), HasSubstr("Roll the dice"));
  game.Do(kBackToSelect);

  OpenFolder(game, "EX Track");
  EXPECT_FALSE(game.Sees("ExCharge"));
  game.Do(kOpenSettings);
  game.Do(kPlay);
  game.Do("play\nuntil object MissionWindow\nuntil tappable Next");
  EXPECT_EQ(LitLamps(game), 5);
  EXPECT_FALSE(game.Sees("Retry"));
  // Read before the restart, to be compared with what the new run loads.
  const std::string rating = game.TextOf("UserTab/Rating");

  game.Restart();
  game.Do("boot");
  EXPECT_EQ(game.TextOf("UserName"), "Mirei");
  EXPECT_EQ(game.TextOf("UserTab/Rating"), rating);
  game.Do("press Titles\nuntil text Good morning!\npress Back\nuntil scene Menu");
  game.Do(kToSongSelect);
  game.Do("until tappable Start");
  OpenFolder(game, "EX Track");
  EXPECT_EQ(LitLamps(game), 5);
  for (const char* folder : {"Chart Lab", "Pick Up"}) {
    // Turns the list back the other way, since OpenFolder() only goes forward and would miss a
    // folder behind the chosen one.
    game.Do("wheel -40 180 500\nwait 2");
    OpenFolder(game, folder);
    EXPECT_EQ(game.TextOf("Full/Record/Score"), "1,000,000") << folder;
  }
  // Reads the stored data without going through the game, so a value that was only kept on the
  // device would not pass.
  const Account account(world.server.Url(), "Mirei", true);
  EXPECT_EQ(account.Read("0000_PlayerData")["ExCount"], 5);
  // The first play and its retry. The guest's play before the registration is not among them.
  EXPECT_EQ(account.Read("0200_SongScore_Regular_Normal")[0]["PlayCount"], 2);
  // One for each title announced above, "First Light Play" and "Roll the dice".
  EXPECT_EQ(account.Read("0500_AchievementData").size(), 2);
  EXPECT_GT(account.Read("0300_MissionData")[0]["Progress"], 0);
}

TEST(MainRoad, AResultThatCannotBeSavedSaysSoOnceAndTheRetryIsKept) {
  World world;
  Player player(world);
  player.Do(kToSongSelect);
  player.Do(kOpenSettings);
  player.Do(kPlay);
  // Armed only once the song is on, so that the fault meets the saving of the result and not the
  // way there.
  world.proxy.Fail("UpdateUserData", FaultProxy::Fault::Refused);
  player.Do("play\nuntil text Something went wrong\npress Button1\nuntil tappable Next");
  EXPECT_EQ(player.TextOf("Content/Score"), "1,000,000");
  // Button1 would mean a second message. The other three tell of progress, which an unsaved result
  // must not claim.
  for (const char* name : {"Button1", "TitleUnlock", "RatePlus", "Lamp1"}) EXPECT_FALSE(player.Sees(name)) << name;

  world.proxy.Heal();
  player.Do("press Retry\nuntil scene Game\nplay\nuntil tappable Next");
  // The failed play left no record to subtract, so the whole million is the gain, and the play
  // count below is 1 and not 2.
  EXPECT_EQ(player.TextOf("Gain"), "+1000000");
  EXPECT_TRUE(player.Sees("TitleUnlock"));
  EXPECT_EQ(player.account.Read("0200_SongScore_Regular_Normal")[0]["PlayCount"], 1);
}

using Fault = FaultProxy::Fault;

class SpoiledRoad : public testing::TestWithParam<Fault> {};

TEST_P(SpoiledRoad, EachRequestEndsInAMessageAndLosesNothingStored) {
  World world;
  // Stored beforehand, like BlueBoxFree, to show that the game's own writes leave the account's
  // other data as it was.
  const nlohmann::json otherSong{
      {"SongID", 2}, {"Score", 900'000}, {"Medal", 1}, {"PlayCount", 3}, {"EventPlayCount", 0}};
  Player player(world,
                {{"0000_PlayerData", {{"BlueBoxFree", 7}}},
                 {"0202_SongScore_Regular_Master", nlohmann::json::array({otherSong})}},
                "Mirei", world.Impatient());
  // The proxy is healed only after the message is gone, so that each fault is seen through to its
  // end before the next is armed.
  const auto expectMessage = [&] {
    player.Do("until object MessageBox/Error\npress Button1\nuntil gone MessageBox");
    world.proxy.Heal();
  };
  player.Do(kToSongSelect);
  player.Do("press Difficulties/Master");
  world.proxy.Fail("/GetLeaderboard", GetParam());
  player.Do("press Ranking\nuntil text The server does not answer\npress Back\nuntil scene SongSelect");
  world.proxy.Heal();

  player.Do(kOpenSettings);
  for (const char* file : {"SG00000001.zv", "NT004D0001.zv", "NP004D0001.zv", "NW004D0001.zv"}) {
    SCOPED_TRACE(file);
    // With the file gone from the device, Play has to fetch it again and meets the fault. The
    // kPlay after the loop succeeds only when nothing is missing any more.
    std::filesystem::remove(player.DataDirectory() / "Datas/sdFiles" / file);
    world.proxy.Fail(file, GetParam());
    player.Do("press Play");
    expectMessage();
  }

  // A first play this good earns a title, saves its score and charges the EX counter. Each write fails in turn, and
  // is made again by the next play.
  player.Do(kPlay);
  // The song is already on when a write is made to fail, and the retry brings it back for the next
  // pass. The play after the loop meets no fault and must show no message.
  for (const char* write : {"0500_AchievementData", "0000_PlayerData", "0202_SongScore"}) {
    SCOPED_TRACE(write);
    world.proxy.Fail(write, GetParam());
    player.Do("play");
    expectMessage();
    player.Do("press Retry\nuntil scene Game");
  }
  player.Do("play\nuntil tappable Next");
  EXPECT_FALSE(player.Sees("MessageBox"));

  EXPECT_EQ(player.account.Read("0000_PlayerData")["BlueBoxFree"], 7);
  const nlohmann::json scores = player.account.Read("0202_SongScore_Regular_Master");
  EXPECT_THAT(scores, testing::Contains(otherSong));
  // Looks for the new score anywhere in the list, because its place beside the other song does not
  // matter.
  EXPECT_THAT(scores,
              testing::Contains(testing::ResultOf([](const auto& score) { return score["Score"]; }, 1'000'000)));
  EXPECT_FALSE(player.account.Read("0500_AchievementData").empty());
}

INSTANTIATE_TEST_SUITE_P(EveryFault, SpoiledRoad,
                         testing::Values(Fault::Refused, Fault::TimedOut, Fault::CutShort, Fault::ErrorStatus,
                                         Fault::Garbage));

}  // namespace
}  // namespace olvex::test
