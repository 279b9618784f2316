#pragma once

#include "Common/Ui/Modal.h"
#include "SongSelect/ChartCard.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"

namespace olvex {

/// What both of the song select's windows tell of the selected chart.
struct ChartSummary {
  ChartCard card;
  Text& speedText;
  Text& offsetText;
  Object& noBossInfo;
  Object& bossInfo;
  Image& bossImage;

  /// The boss, or that there is none, shows only for a play that can damage one.
  void Show(const ItemData& row) const;
};

/// The lesser window, which the jacket opens: it shows the chart and its settings, and changes nothing.
class SongSelectSettingWindow : public Component {
 public:
  struct Refs {
    tSongSelectManager& songSelectMgr;
    ui::Modal& window;
    ChartSummary summary;
    Button& ranking;
  };

  explicit SongSelectSettingWindow(Refs refs) : refs_(refs) {}

  void Open();

 private:
  Refs refs_;
};

}  // namespace olvex
