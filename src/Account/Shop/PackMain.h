#pragma once

#include <array>
#include <vector>

#include "Account/Shop/ItemFrame.h"
#include "Account/Shop/ShopController.h"
#include "Common/InfoData/SongPackInfoManager.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex {

struct PackItemData {
  std::string title;
  std::string packId;
  std::vector<std::string> jacket;
  int cost = 0;
  bool isSale = false;
};

/// A pack, with three jackets, or a single song on sale, with one.
class PackCell : public ListCell<PackItemData> {
 public:
  explicit PackCell(ShopController& cShopCtrl);

  void UpdateContent(const PackItemData& item) override;

 private:
  Task<> TapButton();

  ShopController& cShopCtrl_;
  ItemFrame frame_;
  Text& about_;
  Image& songJacket_;
  Object& packJackets_;
  std::array<Image*, 3> jackets_;
  PackItemData cPackItemData_;
};

/// Fills the shop's window of packs, or that of sale songs.
class PackMain : public Component {
 public:
  PackMain(ScrollView<PackItemData>& scrollView, bool isSale) : scrollView_(scrollView), isSale_(isSale) {}

  void Reflesh();

 private:
  void Start() override;

  ScrollView<PackItemData>& scrollView_;
  bool isSale_;
  SongPackInfoManager cSongPackInfoMgr_;
};

}  // namespace olvex
