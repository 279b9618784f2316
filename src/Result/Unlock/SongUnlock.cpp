#include "Result/Unlock/SongUnlock.h"

#include "Common/InfoData/Grobal.h"
#include "Common/System/Parse.h"

namespace olvex {
namespace {

constexpr size_t kSuffixLength = 3;

std::vector<Difficulty> NamedBySuffix(std::string_view name) {
  using enum Difficulty;
  if (name.size() <= kSuffixLength) return {};
  if (name.ends_with(SongUnlock::DIFF_NORMAL)) return {Normal};
  if (name.ends_with(SongUnlock::DIFF_HARD)) return {Hard};
  if (name.ends_with(SongUnlock::DIFF_MASTER)) return {Master};
  if (name.ends_with(SongUnlock::DIFF_INSANITY)) return {Insanity};
  if (name.ends_with(SongUnlock::DIFF_MASTER_UNDER)) return {Master, Hard, Normal};
  if (name.ends_with(SongUnlock::DIFF_HARD_UNDER)) return {Hard, Normal};
  return {};
}

}  // namespace

std::optional<SongUnlock> SongUnlock::AnalysisUnlockSongName(std::string_view unlockSongName) {
  std::vector<Difficulty> charts = NamedBySuffix(unlockSongName);
  if (!charts.empty()) unlockSongName.remove_suffix(kSuffixLength);
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(unlockSongName);
  if (song == nullptr) return std::nullopt;
  if (charts.empty()) {
    charts = song->GetExistsDifficulty();
    if (Contains(song->special, "insLock")) std::erase(charts, Difficulty::Insanity);
  }
  return SongUnlock{song->songId, song->songName, std::move(charts)};
}

std::optional<SongUnlock> SongUnlock::StillLocked(std::string_view unlockSongName, const SongPlayCheck& player) {
  auto unlock = AnalysisUnlockSongName(unlockSongName);
  if (!unlock) return std::nullopt;
  std::erase_if(unlock->eDiffList, [&](Difficulty eDiff) { return player.IsSongPlay(unlock->songId, eDiff); });
  return unlock->eDiffList.empty() ? std::nullopt : unlock;
}

}  // namespace olvex
