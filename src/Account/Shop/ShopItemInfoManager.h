/*
 * Reads the table of icons on sale into memory and finds the sprite for an icon id. The list is
 * empty until ReadShopItemInfo has run.
 */
#pragma once

#include <string>
#include <vector>

#include "Common/Image/IconInfoManager.h"
#include "Common/InfoData/ReadCSV.h"
#include "Common/System/Find.h"
#include "Platform/Core/Log.h"

namespace olvex {

struct ShopItemInfo {
  /// An icon id.
  std::string shopItemId;
  // One title, despite the plural; the shop shows it as it stands.
  std::string shopItemNames;
  int shopItemType = 0;
};

/// The table of the icons on sale.
class ShopItemInfoManager {
 public:
  static constexpr std::string_view PATH_RESOURCES = "InfoDatas/ShopItemInfo";

  // Columns 0, 1 and 2 become id, name and type. The new list replaces the old one, so a second
  // read adds no duplicates.
  void ReadShopItemInfo() {
    cShopItemInfoList_ = ReadCSV::ReadRecords(PATH_RESOURCES, ReadCSV::Header::Skip, [](const CsvRow& row) {
      return ShopItemInfo{row[0], row[1], row.Int(2)};
    });
  }
  const std::vector<ShopItemInfo>& GetShopItemInfoList() const { return cShopItemInfoList_; }
  // Needs no table, so the shop's welcome window can call it without a manager.
  static std::string GetShopItemSprite(std::string_view id) {
    Log::Debug("ItemID{}", id);
    return IconInfoManager::GetIcon(id);
  }

 private:
  std::vector<ShopItemInfo> cShopItemInfoList_;
};

}  // namespace olvex
