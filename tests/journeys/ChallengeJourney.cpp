/*
 * Plays the event, boss, limit break and special song modes through scripted commands, from the
 * menu to the result. Each test builds its own World and Player, sends commands with Do, and
 * compares what the screen shows with what the account holds. Some make the world's proxy fail
 * requests, to check that the game recovers and charges nothing. LeaveResult is the common way out
 * of a result, whose windows differ with what was earned.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using testing::HasSubstr;

constexpr const char* kUnlocks = "0400_SongUnlockData";
constexpr const char* kDismissFailure = "until text Something went wrong\npress Button1";

int BlueBoxes(const Player& game) { return game.account.Read("0000_PlayerData")["BlueBoxFree"]; }

/// Answers whatever windows a result opens, and leaves it for that scene.
void LeaveResult(Game& game, std::string_view scene) {
  // The extra second gives the windows time to open, since Sees checks just once and would miss a
  // later one.
  game.Do("until object Next\nwait 1");
  for (const std::string button : {"UnlockOk", "TitleClose"}) {
    if (game.Sees(button)) game.Do("press " + button + "\nwait 0.5");
  }
  game.Do(fmt::format("press Next\nuntil scene {}\nwait 1", scene));
}

TEST(Event, ItsGaugeEasesWithEveryTryAndAClearUnlocksItsSongAndTheNextEvent) {
  World world;
  Player game(world);
  game.Do("press Event");
  // The gauge drops a level with each failed try: Lv4 after none, Lv3 after one. These rounds
  // never send play, so the song runs out uncleared.
  for (const char* gauge : {"Lv4 (0回挑戦)", "Lv3 (1回挑戦)"}) {
    game.Do("press Banner1\nuntil tappable Ok");
    EXPECT_EQ(game.TextOf("Gauge"), gauge);
    game.Do("press Ok\npress Play\nuntil scene EventResult");
    EXPECT_EQ(game.Do("result")["clear"], false);
    LeaveResult(game, "Event");
  }
  // Two failures must leave no unlock record, so the one read below comes from the clear.
  EXPECT_TRUE(game.account.Read(kUnlocks).is_null());

  game.Do("press Banner1\npress Ok\npress Play\nuntil scene Game\nplay\nuntil object SongUnlock");
  EXPECT_EQ(game.account.Read(kUnlocks)[0]["SongID"], 11);
  LeaveResult(game, "Event");

  game.Do("press TimeMachine\nuntil scene EventTimeMachine\nuntil tappable Cell 0\nwheel 2 900 600\nwait 1");
  // This cell must open no notice, while the one before it does. The short wait gives a wrong
  // notice time to appear.
  game.Do("tap Cell 4\nwait 0.3");
  EXPECT_FALSE(game.Sees("Notice"));
  game.Do("press Cell 3\nuntil text AuroraRelayIns\npress BannerClose\nuntil gone Notice");
  game.Do("press Back\nuntil scene Event\npress Banner2\npress Ok\nuntil scene MedleySelect\nuntil text Tolvine");
}

TEST(Event, APastOneIsPaidForOnlyWhenItStarts) {
  World world;
  Player game(world, {{"0000_PlayerData", {{"BlueBoxFree", 1}}}});
  game.Do("press Event\npress TimeMachine\nuntil scene EventTimeMachine\nuntil tappable Cell 0");
  game.Do("wheel 5 900 600\npress Cell 6\npress Ok\npress Boost\npress Play\nwait 2");
  // With one box against a price of two, Play must leave the shown balance as it was.
  EXPECT_EQ(game.TextOf("BlueBox"), "01") << "It costs two";

  game.Do("press Body/Back\npress Cell 5\npress Ok\npress Boost");
  // The screen already shows the balance after the boost, 1 - 1 = 0, while the account is charged
  // only at the start.
  EXPECT_EQ(game.TextOf("BlueBox"), "00");
  // Breaks one request at a time. Whichever fails, the account must keep its box, and healing lets
  // the next try start from a working network.
  for (const char* request : {"/NT", "UpdateUserData"}) {
    world.proxy.Fail(request);
    game.Do("press Play");
    game.Do(kDismissFailure);
    EXPECT_EQ(BlueBoxes(game), 1) << request;
    world.proxy.Heal();
  }
  game.Do("press Play\nuntil scene Game");
  EXPECT_EQ(BlueBoxes(game), 0);
  game.Do("play\nuntil object SongUnlock");
  EXPECT_EQ(game.account.Read(kUnlocks)[0]["IsInsanityUnlock"], true);
}

TEST(Boss, ABoostDoublesTheDamageAndABrokenGaugeUnlocksItsSong) {
  World world;
  Player game(world, {{"0000_PlayerData", {{"BlueBoxFree", 1}}}});
  // Reads the account anew on each call, so it can be compared before and after a play.
  const auto damage = [&] { return game.account.Read("0100_BossData")[0]; };
  game.Do("press Boss\npress Next\npress Enter\nuntil scene Menu\npress FreePlay");
  game.Do("press Start\npress Play\nuntil scene Game\nplay");
  LeaveResult(game, "SongSelect");
  // The unboosted play deals 30 and leaves the box unspent, the base for the boosted one.
  EXPECT_EQ(damage(), (nlohmann::json{{"BossID", "Kohaku"}, {"TotalDamage", 30}}));
  EXPECT_EQ(BlueBoxes(game), 1);

  game.Do(
      "press Start\npress Boost\nuntil text Damage x6\npress Play\nuntil scene Game\nplay\nuntil object SongUnlock");
  // The boosted play adds twice the first one's damage: 30 + 60 = 90.
  EXPECT_EQ(damage()["TotalDamage"], 90);
  EXPECT_EQ(BlueBoxes(game), 0);
  EXPECT_EQ(game.account.Read(kUnlocks)[0]["SongFileName"], "Kitsunebi");
  LeaveResult(game, "SongSelect");

  game.Do("press Start\npress Boost");
  // The same boost showed x6 before the song was unlocked and shows x3 now.
  EXPECT_EQ(game.TextOf("Damage"), "Damage x3");
  // The gauge shows what is left: 510 - 90 = 420.
  game.Do("press Close\npress Back\npress Boss\npress Next\nuntil text 420 / 510");
}

TEST(Boss, ThePartnerTakesTheFormOfTheSelectedBoss) {
  World world;
  Player game(world, {{"0100_BossData", R"([{"BossID":"Ferrox","TotalDamage":250}])"_json}});
  // Runs the taps, then enters the partner screen and gives the sprite it shows. Each call
  // continues from where the last one ended, so the order of the checks matters.
  const auto partnerAfter = [&](const std::string& taps) {
    game.Do(taps + "\nwait 0.5\npress PertnerEnter");
    return game.Find("PertnerChara")["sprite"];
  };
  EXPECT_EQ(partnerAfter("press Boss\nuntil scene VSSelect"), "BossImages/Ferrox+");
  EXPECT_EQ(partnerAfter("press ImageChange"), "BossImages/Ferrox");
  EXPECT_EQ(partnerAfter("press Next"), "BossImages/Kohaku");
  // Coming back to Ferrox shows the plus form again, although ImageChange had switched it off.
  EXPECT_EQ(partnerAfter("press Previous"), "BossImages/Ferrox+");
  game.Do("press Help\npress Header/Menu\nuntil scene Menu");
  EXPECT_THAT(game.Dump()["device"]["opened"].dump(), HasSubstr("boss.html"));
}

TEST(LimitBreak, AScoreIsFoundOnItsOwnBoardAndOnTheSeasons) {
  World world;
  Player game(world);
  game.Do("press LimitBreak\npress Song 1/Start\nuntil scene Game\nplay");
  LeaveResult(game, "LbJudgeChallenge");
  const std::string score = game.TextOf("Song 1/Score");
  // On a first play the latest score is also the best.
  EXPECT_EQ(score, game.TextOf("Song 1/MaxScore"));
  EXPECT_EQ(game.TextOf("Song 0/Score"), "0");

  for (const char* board : {"Song 1/Ranking", "TotalRanking"}) {
    game.Do(fmt::format("press {}\nuntil scene Ranking\nuntil object Cell 0", board));
    std::string row = game.TextOf("Cell 0");
    // The ranking row separates thousands with commas and the score text may not, so they are
    // dropped before the search.
    std::erase(row, ',');
    EXPECT_THAT(row, testing::AllOf(HasSubstr("Mirei"), HasSubstr(score))) << board;
    game.Do("press Back\nuntil scene LbJudgeChallenge");
  }
}

TEST(SpecialSong, ClearingTheChallengeUnlocksItsChart) {
  World world;
  Player game(world);
  game.Do("press Special\npress Speed/Up\npress Mirror");
  game.Do("press Start\nuntil scene Game\nplay\nuntil object SongUnlock");
  EXPECT_EQ(game.account.Read(kUnlocks)[0]["SongID"], 259);
  EXPECT_EQ(game.account.Read(kUnlocks)[0]["IsInsanityUnlock"], true);
  LeaveResult(game, "DromelPlay");
  // The speed raised before the song must still be set after it.
  EXPECT_EQ(game.TextOf("Speed/Well"), "2.5");
}

TEST(SpecialSong, ANewsItemLeadsToTheStagedStart) {
  World world;
  Player game(world);
  // Set before the news item is opened, so that the scene it leads to meets the failure. After
  // Heal, Start has to work from that same scene.
  world.proxy.Fail("/NT");
  game.Do("press News\nuntil scene News\nuntil tappable Cell 0\nwheel 4 1300 600\npress Cell 5\nuntil scene Dromel");
  game.Do(kDismissFailure);
  world.proxy.Heal();
  game.Do("press Start\nuntil scene Game\nplay");
  LeaveResult(game, "SongSelect");
  EXPECT_EQ(game.account.Read("0203_SongScore_Regular_Insanity")[0]["SongID"], 244);
}

}  // namespace
}  // namespace olvex::test
