/*
 * Chooses the caption, symbol and scene of the link on a locked row, going by the chart the row
 * shows.
 */
#include "SongSelect/SongList/UnlockRoute.h"

#include "Common/SongData/SpecialSongs.h"
#include "Common/System/SceneName.h"

namespace olvex {
namespace {

constexpr UnlockRoute kSecret{"?????", "Question"};

UnlockRoute RouteOf(Ssv3ChartData::DiffLock lock, Difficulty eDiff) {
  constexpr UnlockRoute kCourse{"Course", "Star", SceneName::MedleySelect};
  constexpr UnlockRoute kBoss{"VS Select", "Crown", SceneName::VSSelect};
  using enum Ssv3ChartData::DiffLock;
  switch (lock) {
    case None:
      return {};
    case Event:
      return {"Event", "Star", SceneName::Event};
    // No scene, because the EX tracks are listed within the song select.
    case ExTrack:
      return {"EX Track", "Note"};
    case VsSelect:
      return kBoss;
    case Pack:
      return {"Shop", "Cart", SceneName::Shop};
    case DAN:
      return {"DAN", "Star", SceneName::MedleySelect};
    case Sale:
      return {"Song Sale", "Cart", SceneName::Shop};
    case Course:
      return kCourse;
    case BossCourse:
      // The same lock leads to the course for an Insanity chart and to VS Select for the others.
      return eDiff == Difficulty::Insanity ? kCourse : kBoss;
    case Secret:
      return kSecret;
  }
  return {};
}

}  // namespace

UnlockRoute UnlockRoute::Of(const ItemData& row) {
  if (!row.ShownChart().existsPlayChart) return {};
  // Secrecy is tested before the lock, so the caption can't reveal how a secret is earned.
  UnlockRoute route = row.IsSecret() ? kSecret : RouteOf(row.ShownChart().eDiffLock, row.ShownDifficulty());
  // Replaces the scene alone. An unlocked chart keeps its empty caption and so still counts as not
  // locked.
  if (row.SongId == kChallengeSongId) route.scene = SceneName::DromelPlay;
  return route;
}

}  // namespace olvex
