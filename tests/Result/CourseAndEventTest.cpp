/*
 * Plays finished rounds into the result scenes of events, medleys and dan courses, and checks what
 * is saved, unlocked and shown. Each Finish fills the shared parameters first and then opens the
 * scene. The proxy can make a named request fail, which shows that rewards appear only once they
 * are stored. Windows and update cards are then closed in the order a player meets them.
 */
#include "Account/Profile/EmblemUpdate.h"
#include "Common/System/Language.h"
#include "Common/System/SceneName.h"
#include "Result/ResultFixture.h"

namespace olvex::test {
namespace {

using enum Difficulty;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EventPlay : public ResultFixture {
 protected:
  void Finish(int eventId, std::string_view song, Difficulty eDiff, const RhythmResult& result) {
    ResultParameter::Instance().SetParameter(Played(song, eDiff, PlayModes::Event, result),
                                             ResultParameter::EventParameter{eventId}, PlayModes::Event);
    Show(SceneName::EventResult);
  }
};

TEST_F(EventPlay, EveryPlayCountsButOnlyAStoredClearUnlocks) {
  LogIn();
  Finish(1, "AuroraRelay", Master, Scored(400'000, false));
  stage.Shot("event");
  EXPECT_THAT(windows, IsEmpty());
  EXPECT_EQ(InView("Retry"), nullptr);

  proxy.Fail("SongUnlockData");
  // A clear whose unlock cannot be stored gives one message and no unlock window. The same play
  // after Heal has to grant it.
  Finish(1, "AuroraRelay", Master, Scored(900'000));
  EXPECT_THAT(windows, IsEmpty());
  EXPECT_EQ(messages, 1);

  proxy.Heal();
  Finish(1, "AuroraRelay", Master, Scored(900'000));
  EXPECT_EQ(TextOf("Charts"), "MASTER");
  // The chart is already unlocked by now, so the window does not come again.
  Finish(1, "AuroraRelay", Master, Scored(900'000));
  EXPECT_THAT(windows, IsEmpty());

  const auto record = User().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, Master, 11);
  // All four plays count, including the failed one and the one whose unlock was not stored. The
  // regular play count stays untouched.
  EXPECT_EQ(record.EventPlayCount, 4);
  EXPECT_EQ(record.PlayCount, 0);
  Press("Next");
  EXPECT_EQ(Scene::Name(), SceneName::Event);
}

TEST_F(EventPlay, TheRestHintGrowsPlainerUntilTheHiddenSongIsFound) {
  LogIn();
  Store(User().cSongUnlockMgr.SaveUnlockSong(116, {Insanity}, 1));
  // The hint gets plainer with each play and stays at the last step, hence the same text twice.
  for (const char* hint : {"take a break", "hands getting tired", "watching a chart", "watching a chart"}) {
    Finish(12, "RestlessHour", Insanity, Scored(900'000));
    EXPECT_THAT(TextOf("HintText"), HasSubstr(hint));
  }
  stage.Shot("rest-hint");
  Press("HintOk");
  EXPECT_EQ(InView("RestHint"), nullptr);

  // Once this song is unlocked there is nothing left to hint at.
  Store(User().cSongUnlockMgr.SaveUnlockSong(227, {Master}, 1));
  Finish(12, "RestlessHour", Insanity, Scored(900'000));
  EXPECT_EQ(InView("RestHint"), nullptr);
}

class Course : public ResultFixture {
 protected:
  /// Of FirstLight, LiquidMetro, PixelParade and GarageComet on Insanity, as far as `scores` go.
  void Finish(PlayModes mode, int medleyId, const char* name, const std::vector<MedleySongResultData>& scores,
              bool isClear) {
    const ResultParameter::MedleyParameter course{{{{1, "FirstLight", Insanity},
                                                    {16, "LiquidMetro", Insanity},
                                                    {5, "PixelParade", Insanity},
                                                    {8, "GarageComet", Insanity}}}};
    RhythmResult result = Scored(0, isClear);
    // Songs without an entry keep their default result, and the total is the sum of the given
    // ones.
    for (size_t i = 0; i < scores.size(); ++i) {
      result.medleySongScore[i] = scores[i];
      result.score += scores[i].SongScore;
    }
    // These are static and keep their values between plays, so each play sets them all anew.
    SelectToGameDatas::Playmode = mode;
    SelectToGameDatas::MedleyName = name;
    SelectToGameDatas::MedleyMaxSongCount = 4;
    ResultParameter::Instance().SetParameter({result, medleyId, name, Master}, course, mode);
    Show(SceneName::MedleyResult);
  }

  int CloseCards() {
    int cards = 0;
    // Stops after nine cards, so a card that will not close fails the test instead of hanging it.
    for (; InView("UpdateOk") != nullptr && cards < 9; ++cards) Press("UpdateOk");
    return cards;
  }

  const std::vector<MedleySongResultData> kFourSongs{
      {990'000, Medal::FullCombo}, {950'000}, {1'000'000, Medal::AllJust}, {970'123}};
};

TEST_F(Course, AMedleySavesTheSongsThatImprovedAndUnlocksOnlyWhenCleared) {
  LogIn();
  Finish(PlayModes::Medley, 2001, "Rainy Day Walk", {{990'000}, {500'000}}, false);
  EXPECT_THAT(windows, IsEmpty());
  EXPECT_EQ(CloseCards(), 2);
  // The course has its own entry, 990,000 + 500,000, even though it was not cleared.
  EXPECT_EQ(BoardScore("2001_2"), 1'490'000);
  EXPECT_EQ(BoardScore("0001_3"), std::nullopt);
  EXPECT_EQ(BoardScore("0016_3"), 500'000);

  Finish(PlayModes::Medley, 2001, "Rainy Day Walk", {{990'000, Medal::FullCombo}, {400'000}, {912'345}}, true);
  // The unlock window is closed first, and the cards are read after it.
  EXPECT_THAT(windows, ElementsAre("SongUnlock"));
  Press("UnlockOk");
  // The 990,000 equals the earlier score and only its medal is new, so it shows no gain. The
  // 400,000 is below the earlier 500,000 and gets no card, and 912,345 is a first score, so all of
  // it is gain.
  EXPECT_EQ(TextOf("Cards"), "990,000|OK|912,345|+912,345|OK");
  CloseCards();
  stage.Shot("medley");
  EXPECT_EQ(User().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, Insanity, 1).Medal, Medal::FullCombo);
  EXPECT_EQ(User().CourseMedal(2001), Medal::Clear);

  EventToGameDatas::DanMedley = true;
  Press("Next");
  EXPECT_EQ(Scene::Name(), SceneName::MedleySelect);
  // The flag has to be cleared on the way out, or it would carry over into the next selection.
  EXPECT_FALSE(EventToGameDatas::DanMedley);
}

TEST_F(Course, AStoredDanClearOffersItsEmblem) {
  LogIn();
  LanguageManager::SetCurrentLanguage(Language::Japanese);
  Finish(PlayModes::NewDan, 1207, "7DAN A", {}, false);
  EXPECT_EQ(InView("EmblemWindow"), nullptr);

  // When the result cannot be saved, neither the emblem nor a single card may be offered.
  proxy.Fail("UpdateUserData");
  Finish(PlayModes::NewDan, 1207, "7DAN A", kFourSongs, true);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(InView("EmblemWindow"), nullptr);
  EXPECT_EQ(CloseCards(), 0);

  proxy.Heal();
  Finish(PlayModes::NewDan, 1207, "7DAN A", kFourSongs, true);
  stage.Shot("emblem");
  // Now only setting the emblem fails. The window has to survive the message so that a second tap
  // can succeed.
  proxy.Fail("PlayerData");
  stage.Tap("EmblemSet");
  Until([] { return InView("Button1") != nullptr; });
  stage.Wait(0.5);
  Press("Button1");
  proxy.Heal();
  stage.Tap("EmblemSet");
  Until([] { return InView("EmblemWindow") == nullptr; });
  EXPECT_EQ(SpriteOf("Number"), "Emblem/Number7");

  stage.Shot("score-updates");
  EXPECT_EQ(CloseCards(), 4);
  stage.Shot("dan");
  EXPECT_EQ(SpriteOf("Medal"), "MedalImages/ExHard");
  // 990,000 + 950,000 + 1,000,000 + 970,123.
  EXPECT_EQ(BoardScore("1207_2"), 3'910'123);

  // Opens the same window for removal, which resets the stored ID to "0" and clears the sprite.
  AddEmblemWindow().WindowInitialized(7, true);
  stage.Wait(0.5);
  stage.Shot("emblem-removal");
  stage.Tap("EmblemRemove");
  Until([] { return InView("EmblemWindow") == nullptr; });
  EXPECT_EQ(User().cPlayerDataMgr.cPlayerData.DanIconID, "0");
  EXPECT_EQ(SpriteOf("Number"), "");
}

TEST_F(Course, ARandomCourseGrantsTheTitleOfItsOwnLife) {
  LogIn();
  EventToGameDatas::RewardName = "RandomMedley101-1";
  Finish(PlayModes::NewDan, 1401, "Random Lv1-3", kFourSongs, true);
  // The title's name is built around RewardName, so that must be set before the result is shown.
  EXPECT_TRUE(User().cAchieveDataMgr.ExistsAchieve("mr_RandomMedley101-1_3"));
  EXPECT_EQ(InView("EmblemWindow"), nullptr);
}

}  // namespace
}  // namespace olvex::test
