/*
 * Declares the shop's icon window: ShopItemMain turns the icon table into rows for the scroll
 * view, and ShopItemCell shows one of them and starts its purchase.
 */
#pragma once

#include "Account/Shop/ItemFrame.h"
#include "Account/Shop/ShopController.h"
#include "Account/Shop/ShopItemInfoManager.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex {

struct ShopItemData {
  std::string title;
  // Looked up among the player's icons for the sold-out mark, and handed to the purchase.
  std::string iconId;
  std::string iconSprite;
  int cost = 0;
};

/// An icon on sale.
class ShopItemCell : public ListCell<ShopItemData> {
 public:
  explicit ShopItemCell(ShopController& cShopCtrl);

  void UpdateContent(const ShopItemData& item) override;

 private:
  Task<> TapButton();

  ShopController& cShopCtrl_;
  ItemFrame frame_;
  Image& iconSprite_;
  // The row last filled in. A tap copies it before it waits.
  ShopItemData cShopItemData_;
};

/// Fills the shop's icon window.
class ShopItemMain : public Component {
 public:
  explicit ShopItemMain(ScrollView<ShopItemData>& scrollView) : scrollView_(scrollView) {}

  // Rebuilds the rows from the table in memory, which Start has to have read.
  void Reflesh();

 private:
  void Start() override;

  ScrollView<ShopItemData>& scrollView_;
  ShopItemInfoManager cShopItemInfoMgr_;
};

}  // namespace olvex
