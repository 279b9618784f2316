/*
 * Plays the Eight mode from its select scene to its result screen and compares three views of each
 * play: the verdicts the driver gives, the texts on screen and the records the server holds for
 * the account. PlayOut makes the calls and gathers what was met, and AwaitSave bridges the time
 * until the result screen can be left. The tests give the game a seed, because their numbers of
 * phases and anomalies depend on the play that follows from it.
 */
#include <set>

#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr const char* kFoundKey = "8000_IhenData";
constexpr const char* kScoreKey = "0252_SongScore_Eight_Master";
constexpr const char* kEnter = "press Eight\nuntil scene EightSelect";

/// A record of the anomalies 1 to `count`.
json Found(int count) {
  json records = json::array();
  for (int id = 1; id <= count; ++id) records.push_back({{"IhenID", id}});
  return records;
}

// The set drops order and duplicates, so records can be compared with Outcome::met however the
// server lists them.
template <class T>
std::set<T> Column(const json& records, const char* field) {
  std::set<T> values;
  for (const json& record : records) values.insert(record[field].get<T>());
  return values;
}

// Counts only verdicts that left the play going. The verdict that ends it adds neither to `phases`
// nor to `met`.
struct Outcome {
  int phases = 0;
  std::set<int> met;
};

/// Makes that call in every phase until the result shows.
Outcome PlayOut(Game& game, const std::string& call) {
  Outcome outcome;
  for (json verdict = game.Do("phase " + call); verdict["over"] == false; verdict = game.Do("phase " + call)) {
    // The 31st verdict without an end throws, so a play that never finishes fails the test instead
    // of hanging it.
    if (++outcome.phases > 30) throw std::runtime_error("The play does not end");
    if (verdict["ihen"] != 0) outcome.met.insert(verdict["ihen"].get<int>());
  }
  return outcome;
}

// The pause comes before the check, so a Next that is tappable at once does not cut the wait
// short.
void AwaitSave(Game& game) { game.Do("wait 0.6\nuntil tappable Next"); }

TEST(Eight, RightCallsClearALevelWhoseAnomaliesFillTheListOpenTheNextLevelAndEarnBadges) {
  World world;
  Player game(world, {}, "Mirei", {"--seed", "1"});
  game.Do(kEnter);
  // StartMaster is still locked here, so the tap must lead nowhere: two seconds later the scene is
  // the same.
  game.Do("until tappable StartNormal\ntap StartMaster\nwait 2");
  EXPECT_EQ(game.Scene(), "EightSelect");

  game.Do("press StartNormal\nuntil scene Eight");
  const Outcome outcome = PlayOut(game, "right");
  EXPECT_GE(outcome.phases, 16);
  // The badge for ten discoveries, awaited below, needs ten different anomalies from this play.
  // Stopping here also keeps the set from being empty where its highest id is read.
  ASSERT_GE(outcome.met.size(), 10);
  AwaitSave(game);
  EXPECT_EQ(game.TextOf("Summary/Life"), "300/300");
  EXPECT_EQ(game.Find("Summary/Medal")["sprite"], "MedalImages/Aj");
  EXPECT_EQ(Column<int>(game.account.Read(kFoundKey), "IhenID"), outcome.met);
  EXPECT_EQ(game.Do("press Copy\ndump")["device"]["clipboard"],
            "#ZORVIK_Olvex \n異変音ゲー「Brenvold」　難易度かんたんをライフ300で完走！\n");

  game.Do(
      "press Next\nuntil scene EightSelect\nuntil text 異変を10個発見した\nuntil text "
      "「かんたん」をLIFE300残してクリア");
  EXPECT_THAT(Column<std::string>(game.account.Read("0500_AchievementData"), "AchievementID"),
              testing::IsSupersetOf({"sp_Eight1_2", "sp_EightNormalAJ_3"}));
  EXPECT_EQ(game.TextOf("StartNormal/Best/Score"), "300");
  EXPECT_EQ(game.Find("StartNormal/Best/Medal")["sprite"], "MedalImages/Clear");
  EXPECT_FALSE(game.Sees("StartMasterLock"));
  EXPECT_TRUE(game.Sees("StartInsanityLock"));

  // The list is in the order of the ids. Anomaly 2 is too hard for this level.
  game.Do("press IhenList\nuntil scene EightIhenList\npress Cell 1");
  const std::string prompt = game.TextOf("Terms");
  EXPECT_THAT(game.TextOf("Cell 1"), HasSubstr("？？？？？"));
  EXPECT_THAT(prompt, HasSubstr("Tap an anomaly"));
  // Ids start at 1 and cells at 0, so a highest id of 37 would be Cell 36. The set is sorted,
  // which makes its last element the highest.
  const std::string last = std::to_string(*outcome.met.rbegin() - 1);
  game.Do("type Index " + last + "\npress Cell " + last);
  EXPECT_THAT(game.TextOf("Cell " + last), HasSubstr(game.TextOf("Detail/Name")));
  EXPECT_NE(game.TextOf("Terms"), prompt);

  game.Do("press Back\nuntil scene EightSelect\nwait 1");
  EXPECT_FALSE(game.Sees("TitleUnlock"));
}

TEST(Eight, WrongCallsEndThePlayAndItsSaveOutlivesTheResultScreen) {
  World world;
  Player game(world, {}, "Mirei", {"--seed", "2"});
  game.Do(std::string(kEnter) + "\npress StartHard\nuntil scene Eight\nwait 2");
  EXPECT_EQ(game.Find("Rewind")["tappable"], false);

  // A false alarm in the first phase is judged only when that has been played again.
  game.Do("phaseto 8\ntap Rewind");
  // The rewind leaves the clock near 4. The verdict then arrives with the clock past 13.7, and the
  // life of 230 out of 300 carries the cost of the false alarm.
  EXPECT_NEAR(game.Dump()["clock"].get<double>(), 4, 0.05);
  EXPECT_EQ(game.Do("phase stay")["life"], 230);
  EXPECT_GT(game.Dump()["clock"].get<double>(), 13.7);

  const Outcome outcome = PlayOut(game, "wrong");
  // Four verdicts left the play going, so the fifth wrong call ended it.
  EXPECT_EQ(outcome.phases, 4);
  EXPECT_EQ(game.TextOf("Summary/Life"), "000/300");
  EXPECT_TRUE(game.Reads("？？？(未発見)"));
  // Leaves the result screen without AwaitSave, so the save may still be under way. The account
  // must hold it all the same.
  game.Do("load Menu\nwait 2");
  EXPECT_EQ(Column<int>(game.account.Read(kFoundKey), "IhenID"), outcome.met);
  const json score = game.account.Read(kScoreKey).at(0);
  EXPECT_EQ(score["SongID"], 2);
  EXPECT_EQ(score["Score"], 0);
}

TEST(Eight, ExtraRunsItsSequenceWithoutRewindsAndRanksTheLifeLeft) {
  World world;
  Player game(world, {{kFoundKey, Found(25)}}, "Mirei", {"--seed", "3"});
  game.Do(kEnter);
  game.Do("press StartExtra\nuntil scene Eight");
  EXPECT_EQ(game.TextOf("Phase"), "00/9");
  // The result screen must show this same life at the end, so none of the later calls may cost
  // any.
  const int life = game.Do("phase stay 70")["life"];
  EXPECT_LT(life, 300);

  std::vector<int> sequence;
  for (int phase = 1; phase <= 9; ++phase) sequence.push_back(game.Do("phase rewind")["ihen"]);
  EXPECT_THAT(sequence, testing::ElementsAre(3, 5, 6, 16, 36, 35, 7, 21, 37));
  // Zero phases means that the first "stay" after the nine rewinds already ends the play.
  EXPECT_EQ(PlayOut(game, "stay").phases, 0);
  AwaitSave(game);
  EXPECT_EQ(game.TextOf("Summary/Life"), std::to_string(life) + "/300");
  EXPECT_EQ(game.Find("Summary/Medal")["sprite"], "MedalImages/Clear");

  game.Do("press Next\nuntil scene EightSelect\npress Ranking\nuntil scene Ranking\nuntil object Cell 0");
  EXPECT_THAT(game.TextOf("Cell 0"), testing::AllOf(HasSubstr("Mirei"), HasSubstr(std::to_string(life))));
}

TEST(Eight, ASaveThatFailsIsToldToAPlayerButNotToAGuest) {
  World world;
  const auto lose = [](Game& game) {
    game.Do(std::string(kEnter) + "\npress StartNormal\nuntil scene Eight");
    PlayOut(game, "wrong 1000");
  };
  Player player(world, {}, "Mirei", {"--seed", "2"});
  // Nothing heals the proxy before the guest plays, so both games run in a world where this key
  // was made to fail.
  world.proxy.Fail(kScoreKey);
  lose(player);
  // The player has to answer a message with Button1 before Next. The guest's script has no such
  // press and simply waits for Next.
  player.Do("press Button1\npress Next\nuntil scene EightSelect");

  Guest guest(world, {"--seed", "2"});
  lose(guest);
  AwaitSave(guest);
  guest.Do("press Next\nuntil scene EightSelect\npress StartNormal\nuntil scene Eight\npress Quit");
  guest.Do("tap Quit\ntap Quit\ntap Quit\nuntil scene EightSelect");
}

}  // namespace
}  // namespace olvex::test
