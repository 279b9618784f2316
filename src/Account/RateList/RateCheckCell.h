#pragma once

#include <string>

#include "Account/User/RateManager.h"
#include "Common/Ui/tScrollText.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex {

struct RateCheckItemData {
  std::string SongName;
  float Level = 0;
  int Score = 0;
  /// The row's place from 1, the separator included.
  int Rank = 0;
  float Rate = 0;
  std::string Jacket;
  Difficulty eDiff = Difficulty::Normal;
};

/// One chart of the rating list, or the line under the last that counts.
class RateCheckCell : public ListCell<RateCheckItemData> {
 public:
  static constexpr int kCounted = RateManager::kRatedCharts;
  static constexpr const char* kSeparator = "--ここまでレート対象--";

  RateCheckCell();

  void UpdateContent(const RateCheckItemData& row) override;

 private:
  void Update() override;

  Object& rateSongInfomation_;
  Object& separator_;
  Text& rank_;
  Image& jacket_;
  tScrollText& name_;
  Text& score_;
  ui::Badge level_;
  Text& rate_;
  float rateValue_ = 0;
};

using RateCheckScrollView = ScrollView<RateCheckItemData>;

}  // namespace olvex
