#pragma once

#include <array>

#include "Account/User/PlayerDataManager.h"
#include "Common/System/tFade.h"
#include "Common/Ui/Modal.h"

namespace olvex {

class tMyPage;

/// The charge that an EX track costs, as ten lamps, and the offer to fill it for blue boxes.
class tExCounter : public Component {
 public:
  static constexpr int MAX_EXCOUNT = PlayerDataManager::MAX_EXCOUNT;
  /// What one play adds.
  static constexpr int kPlayCharge = 5;
  static constexpr int kFillCost = 3;

  struct Refs {
    /// The light of each lamp, inactive until it is lit.
    std::array<Object*, MAX_EXCOUNT> exCounters;
    ui::Modal& blueBoxCheck;
    Object& ok;
    /// Stands in the place of `ok` for a player with too few boxes.
    Object& shortage;
    Text& count;
    Object& chargeObj;
    tFade& sceneChangeCamera;
    Animator& animator;
  };

  explicit tExCounter(Refs refs) : refs_(refs) {}

  void Open();
  void Close();
  /// Lights a lamp for each point, and puts none out.
  void ExCountSet();
  Task<bool> ExCountAdd(int amount) { return Own(Add(amount)); }
  static bool GetExReady();
  static Task<bool> ResetExCount();

  void BlueBoxWindowOpen();
  void BlueBoxWindowClose() { refs_.blueBoxCheck.Close(); }
  Task<> BlueBoxWindowOk();

 private:
  Task<bool> Add(int amount);

  Refs refs_;
};

/// The lamps alone, always in view, for a result screen. `rect` should be about eleven times as wide as it is high.
tExCounter& AddExLamps(Object& parent, Rect rect, tFade& fade);
/// A panel of at least 760x96 with the lamps and the fill button, out of sight until it is opened.
tExCounter& AddExCounter(Object& parent, Rect rect, tFade& fade, tMyPage& myPage);

}  // namespace olvex
