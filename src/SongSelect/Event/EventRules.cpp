/*
 * Answers questions about an event from its data and the player's records: how far its gauge has
 * eased, whether it is open, and how often it was played.
 */
#include "SongSelect/Event/EventRules.h"

#include <algorithm>

#include "Account/User/MyUserData.h"
#include "Common/InfoData/Grobal.h"

namespace olvex::EventRules {

int GaugeInt(int ptn, int playcount) {
  // Takes one off the starting value for each threshold reached. Pattern 2 after 7 plays has
  // passed 3 and 6 but not 10, so 4 becomes 2.
  const auto eased = [playcount](int first, std::initializer_list<int> easesAt) {
    return first - static_cast<int>(std::ranges::count_if(easesAt, [&](int tries) { return playcount >= tries; }));
  };
  switch (ptn) {
    case 1:
      return eased(4, {1, 2, 3, 4});
    case 2:
      return eased(4, {3, 6, 10});
    case 3:
      return eased(5, {3, 6, 10, 15});
    case 10:
      return 0;
    case 12:
      return 2;
    default:
      return 4;
  }
}

std::string_view GaugeTable(int gauge) {
  switch (gauge) {
    case 0:
      return "無し";
    case 1:
      return "毎挑戦ゲージ緩和(5回目無敵)";
    case 2:
      return "プレイ数でゲージ緩和";
    case 3:
      return "プレイ数でゲージ緩和(強)";
    case 9:
      return "難易度によって変動";
    case 10:
      return "ゲージなし";
    case 12:
      return "救済無し";
    default:
      return {};
  }
}

// A name that is not recognised counts as Normal.
Difficulty diffenum(std::string_view diff) { return DifficultyFromName(diff).value_or(Difficulty::Normal); }

bool OpenCheck(std::string_view prerequisite) {
  // "n" means there is no prerequisite; any other text names a chart that the player must have
  // unlocked.
  if (prerequisite == "n") return true;
  const UnlockTarget chart = EventInfoManager::AnalysisUnlockSongName(prerequisite);
  return MyUserData::cUser().ExistsUnlockSong(chart.songId, chart.eDiff);
}

int PlayCount(const EventInfo& event) {
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(event.songName);
  if (song == nullptr) return 0;
  // Medley events are counted under Master, whatever their diff text says.
  const Difficulty eDiff = IsMedley(event) ? Difficulty::Master : diffenum(event.diff);
  return MyUserData::cUser()
      .cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, eDiff, song->songId)
      .EventPlayCount;
}

}  // namespace olvex::EventRules
