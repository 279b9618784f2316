#pragma once

#include "MultiPlay/WaitingRoom/MatchingManager.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"

namespace olvex {

/// The owner's song picker: the free-play lists, reduced to choosing the room's song.
class MultiPlaySongSelect final : public tSongSelectManager {
 public:
  MultiPlaySongSelect(const SongBrowser& lists, MatchingManager& matchingManager, Object& selectControl)
      : tSongSelectManager(lists), matchingManager_(matchingManager), selectControl_(selectControl) {}

  void SortChange(GenreInfo::Classification cls, int lv, const FolderStatistics&) override;
  /// Unlike in free play, the choice does not become the default.
  void SelectDifficulty(Difficulty eDiff) override;
  void SongSelect();

 private:
  void Start() override {}
  void Update() override;

  MatchingManager& matchingManager_;
  Object& selectControl_;
};

/// Fills `picker`, which the waiting room shows and hides. The controller stays active beside it, so that the chosen
/// song's preview plays on in the room.
void BuildSongPicker(Object& picker, MatchingManager& matchingManager, tFade& fade);

}  // namespace olvex
