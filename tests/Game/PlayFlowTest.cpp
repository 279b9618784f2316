/*
 * Plays short charts through the real play scene and checks which scene follows and what the
 * result holds. A test installs songs, fills the static hand-off data, starts the play, then taps
 * buttons or hits notes and waits for the next scene. The hand-off data and the result outlive a
 * scene, so the one is set before the start and the other read after the change.
 */
#include <gmock/gmock.h>

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/ResultParameter.h"
#include "Game/PlayFixture.h"

namespace olvex {
namespace {

using Hand = SelectToGameDatas;

class PlayFlowTest : public test::PlayFixture {
 protected:
  static constexpr const char* kOneTap = "0.5,1,n,n";

  static const ResultParameter::CommonParameter& Common() { return ResultParameter::Instance().GetCommonParam(); }

  // Also puts life back to 10000, so a test that wants another life sets it after this call.
  static void SetCourse(std::vector<int> ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Hand::MedleySongID[i] = ids[i];
      Hand::MedleySongName[i] = fmt::format("Song{}", ids[i]);
      Hand::MedleyDifficulty[i] = Difficulty::Master;
    }
    Hand::MedleyMaxSongCount = static_cast<int>(ids.size());
    Hand::SongCount = 0;
    Hand::EventSongID = "7001";
    Hand::Life = Hand::MaxLife = 10000;
  }

  void TapTimes(const char* button, int times) {
    for (int i = 0; i < times; ++i) stage.Tap(button);
  }
};

TEST_F(PlayFlowTest, EachModeEndsQuitsAndRetriesWhereItShould) {
  const struct {
    PlayModes mode;
    const char* end;
    // Where this is 7001, the result carries the event song id from SetCourse instead of the
    // song's own 259.
    int resultId;
    const char* quit;
    bool retries;
  } cases[] = {
      {PlayModes::Normal, "Result", 259, "SongSelect", true},
      {PlayModes::NormalGauge, "Result", 259, "SongSelect", true},
      {PlayModes::Event, "EventResult", 259, "Event", false},
      {PlayModes::ChartLab, "ChartLabResult", 7001, "SongSelect", true},
      {PlayModes::ExTrack, "Result", 259, "DromelPlay", false},
      {PlayModes::LbJudge, "Result", 259, "LbJudgeChallenge", true},
      {PlayModes::NewDan, "MedleyResult", 7001, "MedleySelect", false},
  };
  Install(259, kOneTap);
  Hand::ChartLabFilneName = "Mosaic";
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SetCourse({259});
    Start(259, c.mode);
    stage.Wait(1);
    EXPECT_EQ(Scene::Find("Retry")->IsActive(), c.retries);
    TapTimes("Quit", 4);
    EXPECT_EQ(NextScene(), c.quit);

    Start(259, c.mode);
    Hit(0.5f, 1);
    EXPECT_EQ(NextScene(), c.end);
    EXPECT_EQ(ResultParameter::Instance().GetPlayMode(), c.mode);
    EXPECT_EQ(Common().songId, c.resultId);
    EXPECT_TRUE(Common().cResultData.isClear);
    EXPECT_EQ(Common().cResultData.score, c.mode == PlayModes::LbJudge ? 3 : 1000000);
    EXPECT_EQ(Common().cResultData.cJudge.LimitBreakJust, c.mode == PlayModes::LbJudge ? 1 : 0);
  }
}

// Four taps in a row trigger the button. Three taps, a pause of 0.6 s and three more leave one to
// go; without the new count the fourth tap would already have reloaded the scene.
TEST_F(PlayFlowTest, APauseBetweenTapsStartsTheCountAgain) {
  Play(kOneTap);
  stage.Wait(1);
  TapTimes("Retry", 3);
  stage.Wait(0.6);
  TapTimes("Retry", 3);
  EXPECT_EQ(Scene::Find("Retry")->Find("Count")->Get<Text>()->GetText(), "1");
  TapTimes("Retry", 1);
  EXPECT_EQ(NextScene(), "Game");
}

TEST_F(PlayFlowTest, AnEmptyGaugeEndsThePlayOnceEvenIfTheSongEndsMeanwhile) {
  EventToGameDatas::GaugeLevel = 6;
  // Missing the four taps at 0.5 does not yet empty the gauge; missing the one at 1 does, once its
  // window has passed. The tap at 2 is no longer judged, hence five misses and not six.
  Play("0.5,0123,n,n\n1,0,n,n\n2,0,n,n", PlayModes::NormalGauge);
  RunTo(1);
  EXPECT_FALSE(Scene::Find("GameOver")->IsActive());
  RunTo(1.2f);
  EXPECT_TRUE(Scene::Find("GameOver")->IsActive());
  EXPECT_EQ(NextScene(), "Result");
  EXPECT_FALSE(Common().cResultData.isClear);
  EXPECT_EQ(Common().cResultData.cJudge.Miss, 5);
}

TEST_F(PlayFlowTest, AutoPlayRecordsNothing) {
  Hand::Auto = true;
  Play("0.5,1,2,3\n1,n,c,n");
  RunTo(2);
  EXPECT_EQ(Card().score, 1000000);
  EXPECT_EQ(NextScene(), "SongSelect");
  EXPECT_EQ(ResultData::score, 0);
}

TEST_F(PlayFlowTest, AMedleyCarriesLifeAndCountsAndTakesEachSongsOwnFlags) {
  Install(1, "0.5,12,n,n");
  // Songs 2 and 3 share the cell "a", but it counts only under the flag of song 2. Song 3
  // therefore has one unit, hit 0.07 s late for a Good: 0.75 * 1000000 = 750000. A flag carried
  // over would add a second unit and change that score.
  Install(2, "0.5,n,n,a", "Dmg");
  Install(3, "0.5,1,n,a");
  SetCourse({1, 2, 3});
  EventToGameDatas::GaugeLevel = 5;
  Start(1, PlayModes::Medley);
  Hit(0.5f, 1);
  EXPECT_EQ(NextScene(), "Game");
  EXPECT_EQ(Card().GetHp(), 9000);
  EXPECT_EQ(NextScene(), "Game");
  Hit(0.57f, 1);
  EXPECT_EQ(NextScene(), "MedleyResult");

  const RhythmResult& result = Common().cResultData;
  EXPECT_EQ(result.score, 500000 + 1000000 + 750000);
  EXPECT_EQ(Hand::Life, 9000 + 10 - 200);
  EXPECT_EQ(result.medleySongScore[0]->SongMedal, Medal::None);
  EXPECT_EQ(result.medleySongScore[1]->SongMedal, Medal::AllJust);
  EXPECT_EQ(result.medleySongScore[2]->SongMedal, Medal::FullCombo);
}

TEST_F(PlayFlowTest, ACourseEndsUnclearedWhenItsLifeOrItsSongsRunOut) {
  Install(1, kOneTap);
  // A hit costs nothing and a miss takes the single life. With song 1 in second place the course
  // ends by that miss; with 404, which is not installed, it ends before the second song has a
  // score.
  EventToGameDatas::damage = {0, 0, 0, 0, 0, -1};
  for (const int second : {1, 404}) {
    SetCourse({1, second, 1});
    Hand::Life = 1;
    Start(1, PlayModes::NewDan);
    Hit(0.5f, 1);
    while (NextScene() == "Game") continue;
    EXPECT_EQ(Scene::Name(), "MedleyResult");
    EXPECT_FALSE(Common().cResultData.isClear);
    EXPECT_EQ(Common().cResultData.score, 1000000);
    EXPECT_EQ(Common().cResultData.medleySongScore[1].has_value(), second == 1);
  }
}

TEST_F(PlayFlowTest, AnUnplayableSongSaysSoAndGoesBack) {
  Install(1, "0.5,n,1,n");
  Install(2, kOneTap);
  // This has to follow Install, which writes a good sheet. The other song fails by its chart,
  // whose long note has no end.
  WriteFile(DataFileType::SG, 2, "damaged");
  for (const int id : {1, 2}) {
    // Cleared so that a song id of 0 afterwards shows that nothing was recorded.
    ResultParameter::Instance().ClearParameter();
    Start(id, PlayModes::Event);
    while (Scene::Find("Button1") == nullptr || !Scene::Find("Button1")->IsActive()) stage.Step();
    stage.Wait(1);
    stage.Tap("Button1");
    EXPECT_EQ(NextScene(), "Event");
    EXPECT_EQ(Common().songId, 0);
  }
}

TEST_F(PlayFlowTest, GlitchLettersApplyAsTheClockPassesThem) {
  Play("0.5,1yw,n,n\n1,rz,n,n");
  const Glitch& glitch = stage.scene().MainCamera().glitch;
  RunTo(0.45f);
  EXPECT_FALSE(glitch.IsOn());
  RunTo(0.6f);
  EXPECT_EQ(glitch.pixel, 1);
  EXPECT_EQ(glitch.roll, 0.4f);
  RunTo(1.1f);
  EXPECT_FALSE(glitch.IsOn());
  EXPECT_FALSE(Scene::Find("LaneL")->IsActive());
}

}  // namespace
}  // namespace olvex
