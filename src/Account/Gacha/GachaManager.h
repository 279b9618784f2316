#pragma once

#include <array>
#include <vector>

#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Object.h"

namespace olvex {

/// The April lottery, whose ten pulls always win the same two titles.
class GachaManager : public Component {
 public:
  static constexpr std::array kPrizes{"sp_AprilFool20241_4", "sp_AprilFool20242_4"};

  struct Refs {
    Animator& gachaAnim;
    std::vector<Object*> rewards;
  };

  explicit GachaManager(Refs refs) : refs_(std::move(refs)) {}

  /// The animation has got far enough for a tap to reveal the reward.
  bool isTapReady = false;

  void Gacha();
  void RetrunTitle();
  Task<> TweetButtonOnClick();

 private:
  void Start() override;
  void Update() override;

  Refs refs_;
};

}  // namespace olvex
