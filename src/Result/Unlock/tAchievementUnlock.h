#pragma once

#include <string>
#include <string_view>

#include "Account/Profile/ProfileParts.h"
#include "Common/HandOff/RhythmResult.h"
#include "Common/InfoData/AchieveInfoManager.h"
#include "Platform/Scene/Animator.h"

namespace olvex {

/// The pop-up that stores a title and then announces it. It removes itself when there is nothing to announce: for a
/// guest, a title owned already, an id that the catalogue lacks, or a save that failed.
class tAchievementUnlock : public Component {
 public:
  struct Refs {
    Object& loadingObj;
    /// Everything that names the title, and the close control.
    Object& announcement;
    Animator& animator;
    TitlePlate achieve;
    tScrollText& unlockMethod;
  };

  explicit tAchievementUnlock(Refs refs) : refs_(refs) {}

  /// `songName` leads the line that tells what earned the title.
  void AchieveUnlock(std::string_view achieveID, std::string_view songName);
  /// For a caller that knows only a part of the id.
  void AchieveUnlockContains(std::string_view achieveID, std::string_view songName);
  void WindowClose();

 private:
  void Unlock(const AchieveData* row, std::string_view songName);
  Task<> AchieveUnlockAsync(std::string unlockAchieveID, std::string condition);

  Refs refs_;
  bool unlockCompliteFlg_ = false;
};

/// A new pop-up at the top of the current scene: `AddAchievementPopUp().AchieveUnlock(id, text)`.
tAchievementUnlock& AddAchievementPopUp();

/// One pop-up for each title that the play earns; see `tAchieveList::ResultUnlockCheck`.
void GrantAchievements(std::string_view songID, std::string_view difficulty, const RhythmResult& play, Medal medal,
                       std::string_view songName);

}  // namespace olvex
