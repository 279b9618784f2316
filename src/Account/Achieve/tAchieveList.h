#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/HandOff/RhythmResult.h"
#include "Common/InfoData/AchieveInfoManager.h"
#include "Common/System/Medal.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// The catalogue of titles and the rules that earn them. Adding the component to a scene rebuilds the catalogue from
/// the player's records, at once.
class tAchieveList : public Component {
 public:
  /// Each row stands at its `AchieveIndex`.
  static inline std::vector<AchieveData> achieveDatas;
  /// The rows that are unlocked or visible.
  static inline std::vector<const AchieveData*> achieveDisplayListDatas;

  tAchieveList() { GetAcheveList(); }

  static void GetAcheveList();

  static const AchieveData* Find(std::string_view achieveId);
  /// The first row whose id contains `part` with no further digit after it, so that "-1" does not find "-10".
  static const AchieveData* FindContaining(std::string_view part);

  static std::string_view UnlockMethotToText(std::string_view unlockMethod);
  /// The ids that a play earns, owned or not. `songID` names the song, chart or course; `difficulty` is a difficulty's
  /// name, "ClbChart" or "Medley".
  static std::vector<std::string> ResultUnlockCheck(std::string_view songID, std::string_view difficulty,
                                                    const RhythmResult& play, Medal medal);
};

}  // namespace olvex
