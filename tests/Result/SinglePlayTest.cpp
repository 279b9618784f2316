/*
 * Checks the newer result scenes for single plays: what they show, what they store, which windows
 * they raise and where they lead. `FreePlay` and `ExTrack` hand a finished play over through
 * `ResultParameter` and run the scene to its buttons, after which a test reads the screen, the
 * user's data or the requests counted by the proxy. Within a test the plays share one user, so
 * each builds on the bests, damage and charge left by those before it, and their order matters.
 * Faults set on the proxy last until `Heal`.
 */
#include <fmt/format.h>

#include "Account/PlayFab/Statistics.h"
#include "Account/Profile/ProfileHeader.h"
#include "Common/System/SceneName.h"
#include "Common/System/ySaveData.h"
#include "Platform/Core/Settings.h"
#include "Result/ExCounter/tExCounter.h"
#include "Result/ResultFixture.h"

namespace olvex::test {
namespace {

using enum Difficulty;
using testing::ElementsAre;
using testing::IsEmpty;

class SinglePlay : public ResultFixture {
 protected:
  // `Played` runs as an argument, so the statics and the parameter are both filled before the
  // scene loads. The boost passed here belongs to the hand-off and is separate from
  // `SelectToGameDatas::Boost`.
  void FreePlay(std::string_view song, Difficulty eDiff, const RhythmResult& result, const char* boss = "Noset",
                bool boost = false) {
    ResultParameter::Instance().SetParameter(Played(song, eDiff, PlayModes::Normal, result),
                                             ResultParameter::RegularParameter{boss, boost}, PlayModes::Normal);
    Show(SceneName::Result);
  }

  void ExTrack(const char* song, const RhythmResult& result, int damage) {
    // The song's name also serves as the mission's name, and the chart is always the Master one.
    ResultParameter::Instance().SetParameter(Played(song, Master, PlayModes::ExTrack, result),
                                             ResultParameter::ExTrackParameter{song, damage}, PlayModes::ExTrack);
    Show(SceneName::Result);
  }

  static int Damage() { return User().cBossDataMgr.GetBossTotalDamage("Ferrox"); }
  static int Charge() { return User().cPlayerDataMgr.cPlayerData.ExCount; }
};

TEST_F(SinglePlay, TheWindowFollowsTheJudgeSettingsAndTheBestSoFar) {
  LogIn();
  FreePlay("CloverReel", Master, Scored(987'412));
  // With the settings untouched there is a single JUST row that adds two counts: 600 + 90 = 690.
  EXPECT_EQ(TextOf("Judges"), "JUST|0690|GOOD|0040|OK|0009|MISS|0007");
  EXPECT_EQ(SpriteOf("Medal"), "");

  ySaveData::SaveSetting(true);
  ySaveData::SaveFastLate(1);
  FreePlay("CloverReel", Master, kFullCombo);
  stage.Shot("result");
  // With both settings on, the two JUST counts have rows of their own, 781 and 29, and the timing
  // counts 18 and 13 follow. The gain below is 995,730 - 987,412 = 8,318.
  EXPECT_EQ(TextOf("Judges"), "JUST|0781|JUST|0029|GOOD|0002|OK|0000|MISS|0000|FAST|018|LATE|013");
  EXPECT_EQ(TextOf("Score"), "995,730");
  EXPECT_EQ(TextOf("Gain"), "+8318");
  EXPECT_EQ(SpriteOf("Rank"), "RankImages/RankSPlus");
  EXPECT_EQ(SpriteOf("Medal"), "MedalImages/Fc");
  EXPECT_THAT(TextOf("RatePlus"), testing::StartsWith("+0.0"));
  EXPECT_THAT(TextOf("TitleUnlock"), testing::EndsWith(" FC"));

  // The same play again equals the best and does not beat it, so there is no gain, no rate rise
  // and no new title.
  FreePlay("CloverReel", Master, kFullCombo);
  EXPECT_EQ(TextOf("Gain"), "");
  EXPECT_EQ(InView("RatePlus"), nullptr);
  EXPECT_EQ(InView("TitleUnlock"), nullptr);
}

TEST_F(SinglePlay, ABossTakesDamageAboveSevenHundredThousandAndYieldsOneSongAGauge) {
  LogIn();
  // Exactly 700,000 is still too low, boost or not: the boss window appears, but neither damage
  // nor charge is added. One point more gives 30 damage and 5 charge.
  FreePlay("FirstLight", Hard, Scored(700'000), "Ferrox", true);
  EXPECT_THAT(windows, ElementsAre("BossWindow"));
  EXPECT_EQ(Damage() + Charge(), 0);

  FreePlay("FirstLight", Hard, Scored(700'001), "Ferrox");
  EXPECT_EQ(Damage(), 30);
  EXPECT_EQ(Charge(), 5);
  EXPECT_THAT(windows, ElementsAre("BossWindow"));

  // The boost doubles the 30 to 60, which makes 90 in all and yields the song without its Insanity
  // chart. That chart comes with the next yield.
  FreePlay("FirstLight", Hard, Scored(900'000), "Ferrox", true);
  EXPECT_EQ(Damage(), 90);
  EXPECT_THAT(windows, ElementsAre("BossWindow", "SongUnlock"));
  EXPECT_EQ(TextOf("Charts"), "NORMAL|HARD|MASTER");
  EXPECT_TRUE(User().cSongPlayCheck.IsSongPlay(26, Master));
  EXPECT_FALSE(User().cSongPlayCheck.IsSongPlay(26, Insanity));

  FreePlay("FirstLight", Hard, Scored(900'000), "Ferrox");
  EXPECT_EQ(TextOf("Charts"), "INSANITY");

  Store(User().cBossDataMgr.SaveTotalDamageAsync("Ferrox", 300, 1));
  FreePlay("FirstLight", Hard, Scored(900'000), "Ferrox");
  EXPECT_EQ(Damage(), 420);
  EXPECT_THAT(windows, IsEmpty());
}

TEST_F(SinglePlay, AFailedSaveIsOwnedUpToOnceAndNothingUnstoredIsAnnounced) {
  LogIn();
  proxy.Fail("UpdateUserData");
  // This play would otherwise have damage, a title, a rate rise and a lamp to announce. With the
  // save refused none of them may appear, and the player gets one message, though the score itself
  // is still shown.
  FreePlay("CloverReel", Master, kFullCombo, "Ferrox", true);
  EXPECT_EQ(messages, 1);
  EXPECT_THAT(windows, IsEmpty());
  for (const char* name : {"TitleUnlock", "RatePlus", "Lamp1"}) EXPECT_EQ(InView(name), nullptr) << name;
  EXPECT_EQ(TextOf("Score"), "995,730");
}

TEST_F(SinglePlay, AFlowThatThrowsOwnsUpToItLeavesAScreenThatCanBeLeftAndKeepsWhatItStored) {
  LogIn();
  const auto played = Played("CloverReel", Master, PlayModes::Normal, kFullCombo);
  // A score on another chart of the same song, stored beforehand, shows that the broken flow
  // neither loses nor overwrites older data.
  Store(User().SaveScore(played.songId, 900'000, Hard, SongPlayMode::Regular, Medal::Clear, false, 0));
  ResultParameter::Instance().SetParameter(played, ResultParameter::RegularParameter{"Noset", false},
                                           PlayModes::Normal);
  Show(kBrokenResult);
  EXPECT_EQ(messages, 1);

  // Reads the data from the server again, so that the checks see what was really stored and not
  // just what memory holds.
  Store(User().GetUserData(1));
  const auto& scores = User().cSongPlayDataMgr;
  EXPECT_EQ(scores.GetSongPlayData(SongPlayMode::Regular, Hard, played.songId).Score, 900'000);
  EXPECT_EQ(scores.GetSongPlayData(SongPlayMode::Regular, Master, played.songId).Score, kFullCombo.score);
  Press("Back");
  EXPECT_EQ(Scene::Name(), SceneName::SongSelect);
}

TEST_F(SinglePlay, AMissionEndsOnlyOnceItsSongIsSafe) {
  LogIn();
  const auto progress = [] { return User().cMissionDataMgr.GetMissionData("LastPhoton").Progress; };
  Store(User().cMissionDataMgr.SaveMissionData("LastPhoton", 95, 1));
  // A play that was not cleared moves the mission nowhere, yet it still earns the 5 charge.
  ExTrack("LastPhoton", Scored(100, false), 4);
  EXPECT_EQ(progress(), 95);
  EXPECT_EQ(Charge(), 5);
  EXPECT_EQ(InView("Retry"), nullptr);

  // The play would take the progress from 95 to 99 and end the mission. As the song cannot be
  // stored, the progress must stay at 95: an ended mission yields nothing on a later play, as the
  // last one here shows, and the song would be lost.
  proxy.Fail("SongUnlockData");
  ExTrack("LastPhoton", Scored(900'000), 4);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(progress(), 95);

  proxy.Heal();
  ExTrack("LastPhoton", Scored(900'000), 4);
  EXPECT_EQ(progress(), 99);
  EXPECT_THAT(windows, ElementsAre("MissionWindow", "SongUnlock"));
  EXPECT_TRUE(User().cSongPlayCheck.IsSongPlay(41, Insanity));

  ExTrack("LastPhoton", Scored(900'000), 4);
  EXPECT_THAT(windows, IsEmpty());
  Press("Next");
  EXPECT_EQ(Scene::Name(), SceneName::SongSelect);
}

TEST_F(SinglePlay, TheSpecialSongUnlocksItsInsanityAndLeadsBackToItsOwnScreen) {
  LogIn();
  ExTrack("Cosmara", Scored(900'000), 4);
  EXPECT_THAT(windows, ElementsAre("SongUnlock"));
  EXPECT_TRUE(User().cSongPlayCheck.IsSongPlay(259, Insanity));
  // `Show` leaves the unlock window open, so it has to be dismissed before the button behind it is
  // pressed.
  Press("UnlockOk");
  Press("Back");
  EXPECT_EQ(Scene::Name(), SceneName::DromelPlay);
}

TEST_F(SinglePlay, OnlyHonestNewBestsOnHardChartsReachTheBoards) {
  LogIn();
  FreePlay("FirstLight", Insanity, Scored(900'000));
  EXPECT_EQ(BoardScore("0001_3"), std::nullopt);
  FreePlay("LiquidMetro", Insanity, Scored(900'000));
  FreePlay("LiquidMetro", Insanity, Scored(800'000));
  // A reference into the user's settings, so the assignments below switch the flag for the scene
  // as well.
  bool& isDebugAccount = User().cDebugModeMgr.cDebugModeSetting.IsDisplaySongInfo;
  isDebugAccount = true;
  FreePlay("LiquidMetro", Insanity, Scored(950'000));
  isDebugAccount = false;
  // A score above 1,000,000 is kept off the board. So are the 800,000, which is no new best, and
  // the 950,000 made with the flag on, which leaves the first 900,000 as the only request.
  FreePlay("LiquidMetro", Insanity, Scored(1'000'002));
  EXPECT_EQ(BoardScore("0016_3"), 900'000);
  EXPECT_EQ(proxy.Count("UpdatePlayerStatistics"), 1);
}

TEST_F(SinglePlay, ANewBestThatTheBoardDoesNotTakeIsOwnedUpTo) {
  LogIn();
  Settings::Instance().stallSeconds = "1";
  using Fault = FaultProxy::Fault;
  for (const Fault fault : {Fault::Refused, Fault::TimedOut, Fault::CutShort, Fault::ErrorStatus, Fault::Garbage}) {
    SCOPED_TRACE(testing::PrintToString(fault));
    proxy.Fail("UpdatePlayerStatistics", fault);
    // The score grows with the fault's number, so that each play is a new best and tries the board
    // again. This needs the faults listed in rising order and numbered below ten, as the number is
    // also the last digit of the expected text.
    FreePlay("LiquidMetro", Insanity, Scored(900'000 + static_cast<int>(fault)));
    proxy.Heal();
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(TextOf("Score"), fmt::format("900,00{}", static_cast<int>(fault)));
  }
}

TEST_F(SinglePlay, AChartLabPlayHasARecordOfItsOwnAndOwnsUpToAFailedSave) {
  const auto finish = [this](int score) {
    auto common = Played("PixelParade", Master, PlayModes::ChartLab, Scored(score));
    // The lab chart's own id replaces that of the song it is made from, which is 5. The checks
    // below look under both ids: the regular record stays at 0, and so does the charge.
    common.songId = 5001;
    common.displaySongName = "Pixel Parade [Dice]";
    ResultParameter::Instance().SetParameter(common, ResultParameter::ChartLabParameter{.chartDiff = "Dice"},
                                             PlayModes::ChartLab);
    Show(SceneName::ChartLabResult);
  };
  const auto best = [](SongPlayMode mode, int id) {
    return User().cSongPlayDataMgr.GetSongPlayData(mode, Master, id).Score;
  };
  LogIn();
  finish(900'000);
  stage.Shot("chart-lab-result");
  // A lab chart is named in the strip, and neither labelled nor coloured as a difficulty.
  EXPECT_EQ(TextOf("ChartName"), "Dice");
  EXPECT_EQ(InView("Difficulty"), nullptr);
  EXPECT_EQ(InView("Song")->Get<Shape>()->style.fill.At(0), ui::kLine);
  EXPECT_EQ(messages, 0);
  EXPECT_EQ(best(SongPlayMode::Regular, 5), 0);
  EXPECT_EQ(Charge(), 0);

  proxy.Fail("UpdateUserData");
  finish(900'500);
  EXPECT_EQ(messages, 1);
  // The gain is still shown, as 900,500 - 900,000, but the user's best stays at the stored
  // 900,000.
  EXPECT_EQ(TextOf("Gain"), "+500");
  EXPECT_EQ(best(SongPlayMode::ChartLab, 5001), 900'000);
}

TEST_F(SinglePlay, ALimitBreakPlayHasItsOwnRowsRecordAndBoard) {
  LogIn();
  SelectToGameDatas::LbJudgeId = 3;
  const RhythmResult play{2'345, 123, true, {3, 100, 20}};
  ResultParameter::Instance().SetParameter(Played("FirstLight", Master, PlayModes::LbJudge, play), PlayModes::LbJudge);
  Show(SceneName::Result);
  stage.Shot("limit-break");
  // The JUST row includes the limit breaks: 100 + 3 = 103.
  EXPECT_THAT(TextOf("Judges"), testing::StartsWith("LIMIT BREAK|0003|JUST|0103|GOOD"));
  EXPECT_EQ(TextOf("Score"), "2345");
  EXPECT_EQ(BoardScore(StatisticName::LimitBreak(3)), 2'345);
  EXPECT_EQ(User().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::LBJudge, Master, 1).Score, 2'345);
  EXPECT_EQ(User().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, Master, 1).Score, 0);
  Press("Next");
  EXPECT_EQ(Scene::Name(), SceneName::LbJudgeChallenge);
}

TEST_F(SinglePlay, AGuestSavesNothingAndRetriesUnboosted) {
  SelectToGameDatas::Boost = true;
  FreePlay("FirstLight", Normal, Scored(650'000), "Ferrox", true);
  stage.Shot("guest");
  // Neither number can be negative, so a sum of 0 means no message and no client request at all.
  EXPECT_EQ(messages + proxy.Count("/Client/"), 0);
  EXPECT_THAT(windows, IsEmpty());
  Press("Retry");
  EXPECT_EQ(Scene::Name(), SceneName::Game);
  EXPECT_FALSE(SelectToGameDatas::Boost);
}

TEST_F(SinglePlay, AScreenWithoutItsKindOfPlaySavesNothingAndCanBeLeft) {
  using namespace SceneName;
  // Logged in, so that the missing saves are due to the missing play and not to a guest's account.
  LogIn();
  for (const char* scene : {Result, ChartLabResult, SceneName::EventResult, MedleyResult, SceneName::OlderResult,
                            OlderChartLabResult, OlderEventResult, OlderMedleyResult}) {
    Show(scene);
    EXPECT_NE(InView("NoResult"), nullptr) << scene;
    Press("Back");
    EXPECT_NE(Scene::Name(), scene);
  }
  EXPECT_EQ(proxy.Count("UpdateUserData"), 0);
}

TEST_F(SinglePlay, TheFillCostsThreeBoxesOnceAndChangesNothingWhenItFails) {
  LogIn();
  PlayerDataManager& player = User().cPlayerDataMgr;
  // The call takes a change and not a total, so the difference brings the count to exactly 2, one
  // short of the price. The dialog then offers no "ExOk".
  Store(player.UpdateBlueBoxFreeAsync(2 - player.cPlayerData.GetBlueBox(), 1));
  ui::Page page(stage.scene(), "", "");
  AddExCounter(page.root, {64, 900, 800, 96}, page.fade, AddProfileHeader(page).myPage).Open();
  stage.Wait(1);
  Press("ExCharge");
  EXPECT_EQ(TextOf("BlueBoxCount"), "x2");
  EXPECT_EQ(InView("ExOk"), nullptr);
  stage.Shot("ex-fill");
  Press("ExCancel");

  // Now there are 2 + 5 = 7 boxes. The failed fill must cost nothing, so the one that succeeds
  // leaves 7 - 3 = 4; had both been paid for, 1 would remain.
  Store(player.UpdateBlueBoxFreeAsync(5, 1));
  Press("ExCharge");
  proxy.Fail("UpdateUserData");
  Press("ExOk");
  Until([] { return InView("Canvas - Loading") == nullptr; });
  EXPECT_EQ(Charge(), 0);

  proxy.Heal();
  stage.Tap("ExOk");
  Until([] { return Scene::Name() == SceneName::SongSelect; });
  EXPECT_TRUE(tExCounter::GetExReady());
  EXPECT_EQ(player.cPlayerData.GetBlueBox(), 4);
}

}  // namespace
}  // namespace olvex::test
