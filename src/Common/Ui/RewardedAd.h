#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace olvex {

/// A rewarded advert. With no advert network it is a few seconds of the game's own, which can be closed early, without
/// the reward. Each can be shown once.
class RewardedAd {
 public:
  /// Nothing loads before this.
  static void Initialize() { initialized_ = true; }
  /// Null when the service is not initialised or the unit is empty.
  static std::unique_ptr<RewardedAd> Load(std::string_view unit);

  /// The advert has left the screen, after the reward if there was one.
  std::function<void()> onClosed;
  std::function<void()> onFailedToShow;

  bool CanShowAd() const { return !shown_; }
  /// The callbacks may destroy this advert. None is called once the scene has gone.
  void Show(std::function<void()> onReward);

 private:
  static inline bool initialized_ = false;
  bool shown_ = false;
};

}  // namespace olvex
