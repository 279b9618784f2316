/*
 * Condenses a folder's play records into counts per rank and medal, and finds the songs behind a
 * genre tag. FolderStatistics::Of fills the counters through two tables that pair a grade with its
 * counter. FolderRank and FolderStatus walk the same tables from the top, so their results depend
 * on the order of the entries.
 */
#include "SongSelect/SongList/GeneItemData.h"

#include "Common/Image/RankManager.h"
#include "Common/InfoData/Grobal.h"

namespace olvex {
namespace {

template <class Grade>
struct Tally {
  Grade grade;
  int FolderStatistics::*charts;
};

// Best first.
constexpr Tally<Rank> kRanks[] = {{Rank::SPlus, &FolderStatistics::Splus},
                                  {Rank::S, &FolderStatistics::S},
                                  {Rank::AAA, &FolderStatistics::AAA},
                                  {Rank::AA, &FolderStatistics::AA},
                                  {Rank::A, &FolderStatistics::A}};
constexpr Tally<Medal> kMedals[] = {{Medal::AllJust, &FolderStatistics::AJ},
                                    {Medal::FullCombo, &FolderStatistics::FC},
                                    {Medal::ExHard, &FolderStatistics::EH},
                                    {Medal::Hard, &FolderStatistics::HA}};

template <class Grade>
std::optional<Grade> ReachedByAll(const FolderStatistics& statistics, std::span<const Tally<Grade>> tallies) {
  // Adds up the charts from the best grade down until all are covered. With 10 charts, of which 4
  // have S+, 5 have S and 1 has AAA, the sum runs 4, 9, 10 and the answer is AAA. An empty folder
  // never passes the test for more than 0 and gets no grade.
  int reached = 0;
  for (const auto& [grade, charts] : tallies) {
    reached += statistics.*charts;
    if (reached > 0 && reached == statistics.Count) return grade;
  }
  return std::nullopt;
}

}  // namespace

FolderStatistics FolderStatistics::Of(std::span<const SongPlayDataSetting> records) {
  FolderStatistics statistics{.Count = static_cast<int>(records.size())};
  double sum = 0;
  for (const SongPlayDataSetting& record : records) {
    const Rank reached = tScoreRankDefinition::GetScoreRank(record.Score);
    // A result below the lowest entry raises no counter but is still part of Count, so one such
    // chart keeps the folder from a grade.
    for (const auto& [rank, charts] : kRanks) statistics.*charts += reached == rank ? 1 : 0;
    for (const auto& [medal, charts] : kMedals) statistics.*charts += record.Medal == medal ? 1 : 0;
    sum += record.Score;
  }
  // A score of 1,000,000 is 100 percent: 990,000 and 970,000 average to 98. An empty folder keeps
  // its 0.
  if (!records.empty()) statistics.Ach = static_cast<float>(sum / statistics.Count / 10'000);
  return statistics;
}

// The type is spelled out because it cannot be deduced through the array's conversion to a span.
std::optional<Rank> FolderStatistics::FolderRank() const { return ReachedByAll<Rank>(*this, kRanks); }

std::optional<Medal> FolderStatistics::FolderStatus() const { return ReachedByAll<Medal>(*this, kMedals); }

std::vector<SongsInfo> SongsOfGenre(int tag) {
  const SongsInfoManager& catalogue = Grobal::Instance().cSongsInfoMgr;
  switch (tag) {
    case FolderTag::kFreePlay:
      return catalogue.GetFreePlayInfoList();
    case FolderTag::kBoss:
      return catalogue.GetVsSelectInfoList();
    case FolderTag::kEvent:
      return catalogue.GetEventInfoList();
    case FolderTag::kPack:
      return catalogue.GetPackInfoList();
    case FolderTag::kSale:
      return catalogue.GetSaleInfoList();
    case FolderTag::kRecommended:
      return catalogue.GetRecommendInfoList();
    default:
      return catalogue.GetSongsInfoList();
  }
}

}  // namespace olvex
