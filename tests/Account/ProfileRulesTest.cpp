#include <gtest/gtest.h>

#include "Account/News/NewsData.h"
#include "Account/Partner/PartnerUnlock.h"
#include "Account/Ranking/RankingInput.h"
#include "Account/Ranking/RankingScroll.h"
#include "Account/RateList/RateCheckMain.h"
#include "Platform/Device/Files.h"
#include "Support/TaskRunner.h"
#include "Support/TestDevice.h"

namespace olvex {
namespace {

TEST(Ranking, EachSelectionHasItsStatisticAndItsWayBack) {
  using enum SongPlayMode;
  const struct {
    SongPlayMode mode;
    int id;
    Difficulty eDiff;
    int lbjId;
    std::string title, statistic, origin;
  } cases[] = {
      {Regular, 12, Difficulty::Hard, 0, "Song", "0012_1", "SongSelect"},
      {Medley, 2101, Difficulty::Master, 0, "1DAN", "2101_2", "MedleySelect"},
      {LBJudge, 12, Difficulty::Master, 4, "Song", "5800_4_LimitBreakJudge", "LbJudgeChallenge"},
      {LBJudge, 12, Difficulty::Master, 99, "Total", "5900_0_TotalLimitBreakJudge", "LbJudgeChallenge"},
      {TotalRanking, 3, Difficulty::Insanity, 0, "Total", "9999_3_TotalScoreInsanity", "Menu"},
      {TotalRanking, 10010, Difficulty::Master, 0, "Rate", "9999_10_Rating", "Menu"},
      {Eight, 3, Difficulty::Master, 0, "Extra", "6000_EightExtra", "SongSelect"},
  };
  for (const auto& c : cases) {
    RankingSelection::songType = c.mode;
    RankingSelection::songID = c.id;
    RankingSelection::difficulty = c.eDiff;
    RankingSelection::lbjId = c.lbjId;
    RankingSelection::songNameDisplay = c.title;
    EXPECT_EQ(RankingScroll::RankingName(), c.statistic);
    EXPECT_EQ(RankingInput::Origin(), c.origin);
  }
}

TEST(RateList, ListsAtMostEightyChartsWithASeparatorAfterTheFortieth) {
  test::TestDevice device;
  for (const auto& [charts, expected] : {std::pair{0, 0}, {39, 39}, {41, 42}, {80, 81}, {200, 81}}) {
    const auto rows = RateCheckMain::RowsOf(std::vector<RateManager::RateInfo>(charts));
    ASSERT_EQ(std::ssize(rows), expected);
    for (int i = 0; i < expected; ++i) {
      EXPECT_EQ(rows[i].Rank, i + 1);
      EXPECT_EQ(rows[i].SongName == RateCheckCell::kSeparator, i == 40);
    }
  }
}

TEST(Partner, ABossIsWonAtItsAwakeningAndItsSecondFormAtItsDefeat) {
  BossInfo boss{.illustChangeNumber = 2, .cBossStatus = {.hpGauge = {100, 200, 300, 400, 500}}};
  EXPECT_EQ(DamageToWin("bs", boss), 300);
  EXPECT_EQ(DamageToWin("ba", boss), 1500);
  EXPECT_EQ(DamageToWin("zz", boss), std::nullopt);
  boss.illustChangeNumber = 0;
  EXPECT_EQ(DamageToWin("bs", boss), 1500);
  EXPECT_EQ(DamageToWin("ba", boss), std::nullopt);
}

TEST(News, WhatTheServerSendsIsNotTrusted) {
  for (const char* broken : {"", "plain text", "[]", R"({"Body":7})", R"({"IsPickUp":"yes"})"}) {
    EXPECT_FALSE(BodyClass::Parse(broken)) << broken;
  }
  EXPECT_FALSE(BodyClass::Parse(R"({"Image":null,"Tab":"Other"})").value().Type());

  const auto leads = [](const char* type, const char* target) {
    const BodyClass body{.LinkType = type, .Linked = target};
    return body.LinksToScene() || body.LinksToWeb();
  };
  EXPECT_TRUE(leads("Scene", "Shop") && leads("Web", "https://olvex.example/"));
  for (const char* scene : {"Game", "Result", "Nowhere", "https://olvex.example/"}) EXPECT_FALSE(leads("Scene", scene));
  for (const char* address : {"file:///etc/passwd", "--help", "Shop"}) EXPECT_FALSE(leads("Web", address));

  // A name that would find a real picture, were it followed out of the cache.
  test::TestDevice device;
  test::TaskRunner loop;
  Files::Write(Files::DataDirectory() / "Datas/infomationImageFiles/other", "");
  Files::Write(Files::DataDirectory() / "secret", Assets::Bytes("DefaultIcon.png").value());
  EXPECT_EQ(loop.Run(LoadImageFromAzureBlob("../../secret")), nullptr);
}

}  // namespace
}  // namespace olvex
