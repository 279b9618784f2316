/*
 * Plays the older result scenes from hand-offs and checks what each one stores, shows and leads
 * to. A test logs in, calls `Played` to fill the per-play statics, adds the statics that its kind
 * of play needs and then loads the scene, through `Show` where it should run on to its buttons.
 * The scenes take their play from those statics, so they must be set before the load. What was
 * stored is read back from the logged-in user, and what is on screen through the fixture's
 * lookups.
 */
#include "Common/System/SceneName.h"
#include "Common/System/ySaveData.h"
#include "Result/ResultFixture.h"

namespace olvex::test {
namespace {

using enum Difficulty;
using OlderScreens = ResultFixture;
using Play = SelectToGameDatas;
using testing::HasSubstr;

SongPlayDataSetting Record(SongPlayMode mode, int id) {
  return MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(mode, Master, id);
}

TEST_F(OlderScreens, TheSongResultSavesDamageAndProgressButUnlocksNothing) {
  LogIn();
  ySaveData::SaveBossName("Ferrox", 0);
  Play::Boost = true;
  Played("FirstLight", Master, PlayModes::Normal, kFullCombo);
  Show(SceneName::OlderResult);
  EXPECT_THAT(windows, testing::ElementsAre("BossWindow"));
  EXPECT_EQ(Record(SongPlayMode::Regular, 1).Medal, Medal::FullCombo);
  EXPECT_EQ(User().cBossDataMgr.GetBossTotalDamage("Ferrox"), 60);
  EXPECT_FALSE(User().cSongPlayCheck.IsSongPlay(26, Master));

  Press("Copy");
  EXPECT_THAT(desktop.clipboard,
              testing::StartsWith("#ZORVIK_Olvex \nFirst Light[Master]でスコア995730を達成！ \nhttp"));
  Press("Tweet");
  stage.Shot("share");
  EXPECT_THAT(TextOf("ShareSheet"), HasSubstr("[Master]でスコア995730を達成！"));
  Press("Home");
  EXPECT_EQ(Scene::Name(), SceneName::OlderResult) << "The sheet covers the button";

  // The 33 goes to the mission, whose progress starts at 0. The boss is still the chosen one but
  // keeps the 60 from the first play, while the charge counts both plays and reaches 10.
  EventToGameDatas::ClearDamage = 33;
  Played("LastPhoton", Master, PlayModes::ExTrack, Scored(900'000));
  Show(SceneName::OlderResult);
  EXPECT_THAT(windows, testing::ElementsAre("BossWindow"));
  EXPECT_EQ(User().cMissionDataMgr.GetMissionData("LastPhoton").Progress, 33);
  EXPECT_EQ(User().cBossDataMgr.GetBossTotalDamage("Ferrox"), 60);
  EXPECT_EQ(User().cPlayerDataMgr.cPlayerData.ExCount, 10);
  Press("Home");
  EXPECT_EQ(Scene::Name(), SceneName::SongSelect);
}

TEST_F(OlderScreens, TheSongResultWaitsForAChosenBossThatTheTableLacks) {
  LogIn();
  ySaveData::SaveBossName("Nobody", 0);
  Played("FirstLight", Master, PlayModes::Normal, Scored(900'000));
  // Loaded directly, because `Show` returns only once "Saving" has gone, and this test is about
  // how long it stays.
  stage.Load(SceneName::OlderResult);
  EXPECT_NE(InView("BossWindow"), nullptr);
  // The charge is the last thing that the result stores.
  Until([] { return User().cPlayerDataMgr.cPlayerData.ExCount > 0; });
  // "Saving" is still up 2.5 seconds after the charge is seen and gone at 3.5, so the wait for the
  // missing boss has an end.
  stage.Wait(2.5);
  EXPECT_NE(InView("Saving"), nullptr);
  stage.Wait(1);
  EXPECT_EQ(InView("Saving"), nullptr);
}

TEST_F(OlderScreens, OnlyALowScoreLightsTheLampsBeforeItsChargeIsStored) {
  LogIn();
  Store(User().cPlayerDataMgr.UpdateExCountAsync(3, 1));
  // The fault is never healed, so both plays of the loop meet it, and each reports it with one
  // message. The stored charge therefore stays at 3 for the second play.
  proxy.Fail("ExCount");
  for (const auto& [score, lit] : {std::pair{699'999, true}, {700'000, false}}) {
    Played("FirstLight", Master, PlayModes::Normal, Scored(score));
    Show(SceneName::OlderResult);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(InView("Lamp3") != nullptr, lit) << score;
  }
}

TEST_F(OlderScreens, TheChartLabResultCountsTheGaugeAndEndsItsWaitWhenTheSaveFails) {
  LogIn();
  Played("PixelParade", Master, PlayModes::ChartLab, Scored(650'000));
  // `Played` has set the ids of the regular song. The record is expected under this one instead,
  // so the two must differ for the check to mean anything.
  Play::EventSongID = "5001";
  Play::ChartLabSongName = "Pixel Parade [Dice]";
  Play::ChartLabFilneName = "Dice";
  EventToGameDatas::GaugeLevel = 4;
  Show(SceneName::OlderChartLabResult);
  stage.Shot("chart-lab");
  EXPECT_EQ(Record(SongPlayMode::ChartLab, 5001).Medal, Medal::Hard);
  EXPECT_EQ(SpriteOf("Rank"), "RankImages/RankN");
  EXPECT_THAT(TextOf("TitleUnlock"), HasSubstr("Roll the dice"));

  proxy.Fail("UpdateUserData");
  // The statics still hold the play from above, so the same result is shown again, this time with
  // a save that fails.
  Show(SceneName::OlderChartLabResult);
  EXPECT_EQ(messages, 1);
  Press("Retry");
  EXPECT_EQ(Scene::Name(), SceneName::Game);
}

TEST_F(OlderScreens, TheEventResultCountsThePlayAndRanksNoLowerThanB) {
  LogIn();
  Played("AuroraRelay", Master, PlayModes::Event, Scored(100'000));
  Show(SceneName::OlderEventResult);
  stage.Shot("older-event");
  EXPECT_EQ(Record(SongPlayMode::Regular, 11).EventPlayCount, 1);
  EXPECT_FALSE(User().cSongPlayCheck.IsSongPlay(11, Master));
  EXPECT_EQ(SpriteOf("Rank"), "RankImages/RankB");
  Press("Event");
  EXPECT_EQ(Scene::Name(), SceneName::Event);
}

TEST_F(OlderScreens, TheMedleyResultGrantsTitlesOnlyAndReturnsToTheTournament) {
  LogIn();
  Played("PrismTide", Master, PlayModes::Medley, kFullCombo);
  Play::MedleyName = "PELMORA Qualifier";
  Play::MedleySongName = {"PrismTide", "ChromeStrut", "HoshikuzuDrive"};
  Show(SceneName::OlderMedleyResult);
  stage.Shot("older-medley");
  EXPECT_TRUE(User().cAchieveDataMgr.ExistsAchieve("pl_PELMORA Qualifier_2"));
  EXPECT_EQ(proxy.Count("SongScore"), 0);
  Press("Share");
  EXPECT_THAT(TextOf("ShareSheet"), HasSubstr("PELMORA Qualifierでスコア995730を達成！"));
  // The sheet has to go first, since it covers the buttons beneath it.
  Press("Close");
  Press("Next");
  EXPECT_EQ(Scene::Name(), SceneName::Pelmora);
}

}  // namespace
}  // namespace olvex::test
