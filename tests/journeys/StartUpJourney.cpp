/*
 * Drives the game from its title screen by script and checks what a start leaves on the screen, on
 * the disk, in the account and among the requests seen by the proxy. A World supplies the server
 * and the proxy; a test arms a fault for requests that carry a mark, lets the game run into it,
 * and heals the proxy before it expects success. Restarts within a test show which steps are
 * repeated and what has been kept. Accounts are written and read past the proxy, so a test's own
 * traffic is neither spoiled nor counted.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using testing::HasSubstr;
using Fault = FaultProxy::Fault;

// A fault added here also runs through the loops further down, where CutShort and Garbage have
// expectations of their own.
constexpr std::array kFaults{Fault::Refused, Fault::TimedOut, Fault::CutShort, Fault::ErrorStatus, Fault::Garbage};

// Ends on the title again with the message answered, so it can be called in a loop without a
// restart.
void ExpectStartToFail(Game& game) {
  game.Do("press StartButton\nuntil object MessageBox/Error\npress Button1\nuntil text スクリーンをタッチしてね！");
  EXPECT_EQ(game.Scene(), "Title");
}

TEST(StartUp, AFirstStartDownloadsFromItsOwnServerAndASecondDoesNot) {
  Game game;
  game.Do("press StartButton\nuntil scene Download\npress Button2\nuntil scene Title");
  // Button2 declines: the game is back at the title and has written no song file.
  EXPECT_FALSE(std::filesystem::exists(game.DataDirectory() / "Datas/sdFiles/SG00000001.zv"));

  game.Do(
      "press StartButton\nuntil scene Download\nuntil text MB\npress Button1\nuntil text ダウンロード中...(3\nuntil "
      "scene Menu");
  EXPECT_EQ(game.TextOf("UserName"), "GUEST");
  game.Restart();
  // This script has no press that would accept a download, so reaching the menu shows that none
  // was asked for.
  game.Do("press StartButton\nuntil scene Menu");
}

TEST(StartUp, APlayerIsLoggedInRankedAndGivenAnIconWithTheOneTimeStepsRunOnce) {
  World world;
  Player player(world);
  EXPECT_EQ(player.TextOf("UserName"), "Mirei");
  EXPECT_THAT(player.account.Read("0700_IconData").dump(), HasSubstr("a1_01"));
  player.Restart();
  player.Do("boot");
  // Two starts have been made by now, one in Player's constructor and one after the restart. The
  // rating is expected twice in all, the user copy just once.
  EXPECT_EQ(world.proxy.Count("9999_10_Rating"), 2);
  EXPECT_EQ(world.proxy.Count("/user_bulk.php"), 1);
}

// One fault a test, so that the slow time-outs run beside the others.
class SpoiledStart : public testing::TestWithParam<Fault> {};

TEST_P(SpoiledStart, EveryStepThatFailsEndsInAMessageAndATapStartsAgain) {
  World world;
  // A value that can be recognised at the end, to show that none of the failed starts wrote over
  // the record.
  const Account::Records records{{"0000_PlayerData", {{"BlueBoxFree", 7}}}};
  const Account account = world.Register("Mirei", records);
  Game game(world.Options(world.Impatient()));
  game.InstallSongs();
  game.Do("login " + account.email + " " + Account::kPassword);

  for (const char* step :
       {"sheet=GameVersion", "sheet=SongsInfo", "sheet=SongProfile", "sheet=EventInfoAll", "sheet=Eight",
        "sheet=CourseGeneInfoAll", "sheet=LimitBreakChallange", "sheet=AchieveInfoAll", "/filelist-all/",
        "/filelist-min/", "/LoginWithEmailAddress", "/GetPlayerProfile", "/GetUserData", "/UpdatePlayerStatistics"}) {
    SCOPED_TRACE(step);
    // The fault stays until Heal, which keeps each start to a single spoiled step and lets the
    // boot after the loop succeed.
    world.proxy.Fail(step, GetParam());
    ExpectStartToFail(game);
    world.proxy.Heal();
  }

  game.Do("boot");
  EXPECT_EQ(account.Read("0000_PlayerData"), records.at("0000_PlayerData"));
}

INSTANTIATE_TEST_SUITE_P(EveryFault, SpoiledStart, testing::ValuesIn(kFaults));

TEST(StartUp, TheIconGrantAndTheScoreToolCopyThatFailAreTriedAgainAtTheNextStart) {
  World world;
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(testing::PrintToString(fault));
    // The world is shared by the rounds, so the fault's number in the name gives each round a new
    // account, without an icon yet.
    const Account account = world.Register(fmt::format("Mirei{}", static_cast<int>(fault)));
    Game game(world.Options(world.Impatient()));
    game.InstallSongs();
    world.proxy.Fail("0700_IconData", fault);
    world.proxy.Fail("_bulk.php", fault);
    // The proxy's counts run on through all rounds, so they are compared with a value taken
    // beforehand. UntilAsked waits for more than copies + 1: with 4 counted here, it goes on until
    // there are 6.
    const int copies = world.proxy.Count("/score_bulk.php");
    game.Do("login " + account.email + " " + Account::kPassword + "\nboot");
    // Both copies of the scores have been sent, and the last has had time to fail.
    UntilAsked(game, world, "/score_bulk.php", copies + 1);
    game.Do("wait 12");
    world.proxy.Heal();
    // The failed grant must have left no record on the server. Nothing is asserted for CutShort
    // here, but the check after the restart includes it.
    if (fault != Fault::CutShort) EXPECT_TRUE(account.Read("0700_IconData").is_null());

    // Taken after healing and before the restart, so that the differences below hold just the
    // second start's requests.
    const int users = world.proxy.Count("/user_bulk.php");
    const int scores = world.proxy.Count("/score_bulk.php");
    game.Restart();
    game.Do("boot\nwait 2");
    EXPECT_THAT(account.Read("0700_IconData").dump(), HasSubstr("a1_01"));
    // An answer of 200 is taken for arrival, since the score tool's answer is only logged.
    const bool resent = fault != Fault::Garbage;
    EXPECT_EQ(world.proxy.Count("/user_bulk.php") - users, resent ? 1 : 0);
    EXPECT_EQ(world.proxy.Count("/score_bulk.php") - scores, resent ? 2 : 0);
  }
}

TEST(StartUp, ARecordThatIsGarbageStopsTheStartAndIsLeftAsItIs) {
  World world;
  // This is valid JSON of the wrong shape, an array where the other tests store an object.
  const Account account = world.Register("Mirei", {{"0000_PlayerData", {1, 2, 3}}});
  Game game(world.Options());
  game.Do("login " + account.email + " " + Account::kPassword);
  ExpectStartToFail(game);
  // Register wrote the record straight to the server, so the proxy would count only a write by the
  // game itself.
  EXPECT_EQ(world.proxy.Count("/UpdateUserData"), 0);
}

TEST(StartUp, AVersionThatIsNotListedIsSentToTheStore) {
  TestServer server;
  server.PutContent("sheets/game/GameVersion.csv", "No,Version,Note,Valid\n1,1.0.0,old,FALSE\n2,1.0.0,again,TRUE\n");
  Game game({"--server", server.Url()});
  // Answering the message with Button1 must both open the store and lead back to the title.
  game.Do("press StartButton\npress Button1\nuntil text スクリーンをタッチしてね！");
  EXPECT_THAT(game.Dump()["device"]["opened"].dump(), HasSubstr("store"));
}

TEST(StartUp, ADownloadThatKeepsFailingOrIsKilledLeavesWhatCameAndGoesOnNextTime) {
  World world;
  Game game(world.Options(world.Impatient()));
  game.InstallSongs();
  const auto songs = game.DataDirectory() / "Datas/sdFiles";
  for (const char* file : {"SG00000001.zv", "SG00000002.zv", "SG00000003.zv"}) std::filesystem::remove(songs / file);

  for (const Fault fault : kFaults) {
    SCOPED_TRACE(testing::PrintToString(fault));
    world.proxy.Fail("SG00000002", fault);
    game.Do("press StartButton\npress Button1\nuntil object MessageBox/Error");
    // Only the first round is sure to have all three files to fetch; later ones may have fewer
    // left, and so other numbers.
    if (fault == kFaults.front()) EXPECT_EQ(game.TextOf("Comment"), "ダウンロード中...(2/3)");
    game.Do("press Button1\nuntil scene Title");
    world.proxy.Heal();
    // Even an answer that was cut short or garbled must not leave a file under the final name,
    // where it could pass for a finished download.
    EXPECT_FALSE(std::filesystem::exists(songs / "SG00000002.zv"));
  }

  // File 2 failed in every round and the other two have come, hence one file to fetch. The kill
  // follows the acceptance at once, and the next boot has to complete whatever was left undone.
  game.Do("press StartButton\nuntil text (0/1)\npress Button1");
  game.Kill();
  game.Restart();
  game.Do("boot");
  EXPECT_EQ(std::filesystem::file_size(songs / "SG00000002.zv"),
            std::filesystem::file_size(BuildFolder() / "content/server/blobs/songdatas/SG00000002.zv"));
}

TEST(Title, TheLanguageStaysLinksOpenAndClearingTheCacheLogsOut) {
  World world;
  Player player(world);
  player.Do("press Back\npress Credit\npress Setting\npress Language\npress Item 0\nuntil text 軽量モード");
  player.Do(
      "press PassReset\nwait 0.3\ntype ResetMail Mirei@olvex.example\npress Send\npress Staff\npress Back\nuntil scene "
      "Title");
  // ElementsAre with a single matcher also demands that the other presses opened nothing.
  EXPECT_THAT(player.Dump()["device"]["opened"],
              testing::ElementsAre(testing::ResultOf([](auto& url) { return url.dump(); }, HasSubstr("credits"))));
  EXPECT_EQ(world.proxy.Count("/SendAccountRecoveryEmail"), 1);

  player.Restart();
  player.Do("boot");
  EXPECT_TRUE(player.Reads("好きな曲をプレイ"));
  player.Do(
      "press Back\npress Setting\npress CashDelete\npress CashYes\nwait 1\nboot\npress MenuButton\npress "
      "MyPageButton\nwait 0.3");
  EXPECT_EQ(player.TextOf("UserName"), "GUEST");
  EXPECT_TRUE(player.Reads("I have an account"));
}

}  // namespace
}  // namespace olvex::test
