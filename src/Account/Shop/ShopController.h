#pragma once

#include <functional>
#include <string>

#include "Platform/Text/Text.h"

namespace olvex {

/// Something that the shop sells for yellow boxes.
struct Offer {
  enum class Kind { Icon, Pack, Exchange };

  Kind kind = Kind::Icon;
  /// As the dialogs call it.
  std::string name;
  int cost = 0;
  /// Pays, and records the goods.
  std::function<Task<bool>()> purchase;
};

/// The shop's till: it shows the balance and takes the player through every purchase.
class ShopController : public Component {
 public:
  explicit ShopController(Text& yellowBoxCountText) : yellowBoxCountText_(yellowBoxCountText) {}

  void UpdateYellowBoxCount();
  /// Checks, asks, buys and reports. It does nothing while another purchase runs.
  Task<> Sell(Offer offer);

 private:
  void Start() override { UpdateYellowBoxCount(); }
  Task<bool> Confirm(Offer offer);
  Task<> Complete(Offer offer);

  Text& yellowBoxCountText_;
  bool isBuyNow_ = false;
};

}  // namespace olvex
