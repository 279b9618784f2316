/*
 * Lists the icons on sale and sells them. Start loads the table, and Reflesh turns its entries
 * into rows at one fixed price; ShopItemCell shows a row and passes its tap to the shop
 * controller. Icons that the player owns stay listed and are marked as sold out.
 */
#include "Account/Shop/ShopItemMain.h"

#include "Account/User/MyUserData.h"

namespace olvex {

ShopItemCell::ShopItemCell(ShopController& cShopCtrl)
    : cShopCtrl_(cShopCtrl), frame_(object(), 236), iconSprite_(ui::Art(object(), "Icon", {32, 22, 166, 166})) {
  // Set once, since the kind is the same for each row that the cell will show.
  frame_.kindText.SetText("Icon");
  frame_.purchasedButton.OnTap(*this, &ShopItemCell::TapButton);
}

void ShopItemCell::UpdateContent(const ShopItemData& item) {
  cShopItemData_ = item;
  iconSprite_.SetSprite(item.iconSprite);
  frame_.itemNameText.SetText(item.title);
  frame_.priceText.SetText(fmt::format("x{}", item.cost));
  frame_.EnabledSoldOut(MyUserData::cUser().cIconDataMgr.IsUnlockIcon(item.iconId));
}

Task<> ShopItemCell::TapButton() {
  // Sell waits for dialogs, and the cell may be refilled meanwhile. The copy keeps the name, price
  // and id of the tapped icon together.
  const ShopItemData item = cShopItemData_;
  co_await cShopCtrl_.Sell({Offer::Kind::Icon, item.title + "Icon", item.cost, [item] {
                              return MyUserData::cUser().cIconDataMgr.PurchasedIconIdAsync(item.iconId, -item.cost, 2);
                            }});
  // Uses the current row and not the copy, so a refilled cell keeps its new icon.
  UpdateContent(cShopItemData_);
}

void ShopItemMain::Start() {
  cShopItemInfoMgr_.ReadShopItemInfo();
  Reflesh();
}

void ShopItemMain::Reflesh() {
  constexpr int kIconCost = 5;
  std::vector<ShopItemData> items;
  for (const ShopItemInfo& info : cShopItemInfoMgr_.GetShopItemInfoList()) {
    items.push_back(
        {info.shopItemNames, info.shopItemId, ShopItemInfoManager::GetShopItemSprite(info.shopItemId), kIconCost});
  }
  scrollView_.UpdateData(std::move(items));
  scrollView_.SelectCell(0);
}

}  // namespace olvex
