/*
 * Plays a collector against the shipped tables: the fixture registers itself as the current
 * player's records, gathers rewards as pairs of song and chart, and answers unlock questions from
 * that set. The reward test wins from the other sources first and from events last, because events
 * open on what is already won. The icon and title tests build a set of what is on offer or
 * playable, then check the ids in the tables against it.
 */
#include <algorithm>
#include <cstdint>
#include <span>

#include <fmt/format.h>

#include "Common/Image/IconInfoManager.h"
#include "Common/InfoData/PlayerRecords.h"
#include "Common/InfoData/ReadCSV.h"
#include "Content/ShippedContent.h"

namespace olvex::test {
namespace {

/// A player who starts with nothing and collects what the tables offer.
class ShippedRewards : public ShippedContent, public PlayerRecords {
 public:
  // From here on, code that asks the current records gets this fixture. The destructor has to
  // clear the pointer again, or it would outlive the object.
  ShippedRewards() { SetCurrent(this); }
  ~ShippedRewards() override { SetCurrent(nullptr); }

  bool ExistsUnlockSong(int songId, Difficulty eDiff) const override { return won_.contains({songId, eDiff}); }

 protected:
  void Win(std::string_view reward) {
    const auto [song, charts] = Reward(reward);
    for (const auto chart : charts) won_.emplace(song->songId, chart);
  }

  void WinEventsAsTheyOpen() {
    // Compares the size before the last pass with the size now, and stores the new one. SIZE_MAX
    // forces a first pass; growth from 5 to 7 asks for another, and 7 against 7 ends the loop. So
    // an event may stand in the table before the one that opens it.
    for (std::size_t before = SIZE_MAX; std::exchange(before, won_.size()) != won_.size();) {
      for (const auto& event : master.cEventInfoMgr.GetDisplayEventInfo()) {
        const auto needed = EventInfoManager::AnalysisUnlockSongName(event.prerequisites);
        const bool isOpen = event.prerequisites == "n" || ExistsUnlockSong(needed.songId, needed.eDiff);
        if (isOpen && event.diff != "Medley") Win(event.unlockSongName);
      }
    }
  }

  static int OpenRandomTiers() {
    const auto tiers = MedleyInfoManager::GetRandomCourses();
    return static_cast<int>(
        std::count_if(tiers.begin(), tiers.end(), [](const DanInfo& tier) { return !tier.isLock; }));
  }

  const AchieveInfo* FirstTitleContaining(std::string_view text) const {
    for (const auto& title : master.cAchieveInfoMgr.cAchieveInfoList) {
      // Matches anywhere in the id and stops at the first hit in sheet order, so a longer id that
      // contains the text can be the one returned.
      if (title.achieveId.find(text) != std::string::npos) return &title;
    }
    return nullptr;
  }

 private:
  std::set<std::pair<int, Difficulty>> won_;
};

TEST_F(ShippedRewards, ANewPlayerHasPlentyToPlay) {
  const auto open = std::count_if(songs.begin(), songs.end(),
                                  [](const SongsInfo& song) { return !song.NeedsUnlock(Difficulty::Master); });
  EXPECT_GE(open * 2, std::ssize(songs));
  EXPECT_GE(OpenRandomTiers(), 2);
  EXPECT_FALSE(FindSong(1)->NeedsUnlock(Difficulty::Insanity));
}

TEST_F(ShippedRewards, EveryChartAndRandomTierCanBeWonWithoutTheShop) {
  for (const auto& boss : bosses.cBossInfoList) {
    for (const auto& reward : boss.cBossStatus.unlockSongName) Win(reward);
  }
  for (const auto& song : master.cSongsInfoMgr.GetExTrackList()) Win(song.songName);
  for (const auto& course : Medleys()) Win(course.unlockSongName);
  if (master.cLimitBreakJudgeInfoManager.cosmaraGaugeLevel != LimitBreakJudgeInfoManager::kCosmaraClosed) {
    Win(FindSong(259)->songName + "Ins");
  }
  WinEventsAsTheyOpen();

  for (const auto& song : songs) {
    for (const auto chart : song.GetExistsDifficulty()) {
      EXPECT_TRUE(!song.NeedsUnlock(chart) || ExistsUnlockSong(song.songId, chart))
          << song.songName << " " << Name(chart);
    }
  }
  EXPECT_EQ(OpenRandomTiers(), 12);
}

TEST_F(ShippedRewards, EveryIconHasACourseOrIsInTheShop) {
  // The first special icon is a gift at the first login.
  std::set<std::string> offered{"a1_01"};
  const auto shop = ReadCSV::CsvRead("InfoDatas/ShopItemInfo");
  IconInfoManager icons;
  icons.ReadIconList();
  for (const auto& item : std::span(shop).subspan(1)) {
    EXPECT_TRUE(icons.FindIconInfo(item[0])) << item[0];
    offered.insert(item[0]);
  }
  for (const auto& course : Medleys()) {
    const auto icon = IconInfoManager::AnalysisIconId(course.iconId);
    // Naming an icon is not enough: the course offers it if the icon also bears the course's name.
    if (icon && icon->name == course.medleyName) offered.insert(course.iconId);
  }
  for (const auto& [id, type] : icons.GetIconInfoList()) {
    if (type != IconInfo::IconType::Dan && type != IconInfo::IconType::Achive) continue;
    EXPECT_TRUE(offered.contains(id)) << id;
  }
}

TEST_F(ShippedRewards, EveryTitleNamesSomethingPlayable) {
  std::set<std::string> playable;
  for (const auto& song : songs) {
    // The suffix is cut to three characters, so a chart named "Master" would end in "_Mas".
    for (const auto chart : song.GetExistsDifficulty())
      playable.insert(fmt::format("{}_{:.3}", song.songName, Name(chart)));
  }
  for (const auto& chart : lab.cChartLabInfoList) playable.insert(chart.displayName + "_Clb");
  for (const auto& course : Medleys()) playable.insert(course.medleyName + "_Med");
  for (const auto& course : DanCourses()) {
    // The lookup by name must lead back to this very course, so one hidden behind a namesake does
    // not count.
    if (MedleyInfoManager::FindMedleyInfo(course.medleyName).medleyId == course.medleyId)
      playable.insert(course.medleyName + "_Med");
  }

  std::set<std::string> ids;
  std::set<std::string> rules;
  for (const auto& title : master.cAchieveInfoMgr.cAchieveInfoList) {
    SCOPED_TRACE(title.achieveId);
    EXPECT_TRUE(ids.insert(title.achieveId).second);
    EXPECT_TRUE(Assets::Exists(fmt::format("TitleFrames/{}.png", title.achieveRank)));
    // The rule is two characters, then comes a separator, then the target. "sp" must be tested
    // first, since substr(3) throws on an id of two characters.
    EXPECT_TRUE(title.unlockId == "sp" || playable.contains(title.unlockId.substr(3)));
    rules.insert(title.unlockId.substr(0, 2));
  }
  // The match is exact both ways: a rule that no title uses fails just as an unknown one does.
  EXPECT_THAT(rules, testing::UnorderedElementsAre("aj", "fc", "pl", "ra", "rw", "rt", "rs", "1g", "1m", "sp"));
}

TEST_F(ShippedRewards, EveryTitleThatAScreenGrantsIsInTheSheet) {
  for (const auto* id : {"sp_AprilFool20241_4", "sp_AprilFool20242_4", "sp_Eight1_2", "sp_Eight2_3", "sp_Eight3_4",
                         "sp_Eight4_5", "sp_Eight5_5", "sp_EightNormalAJ_3", "sp_EightHardAJ_3", "sp_EightMasterAJ_4",
                         "sp_EightInsanityAJ_5", "sp_EightExtraAJ_5"}) {
    EXPECT_TRUE(FirstTitleContaining(id)) << id;
  }
  for (const auto& course : MedleyInfoManager::GetRandomCourses()) {
    for (const int life : {1, 10, 25, 50, 100, 200, 300, 400, 500, 999}) {
      const auto id = fmt::format("mr_RandomMedley{}-{}", course.medleyDiffLevel, life);
      const auto* title = FirstTitleContaining(id);
      // The id for life 1 is also part of those for 10 and 100. Asking for the underscore means
      // that the exact title must precede them in the sheet.
      EXPECT_TRUE(title && title->achieveId.starts_with(id + "_")) << id;
    }
  }
}

}  // namespace
}  // namespace olvex::test
