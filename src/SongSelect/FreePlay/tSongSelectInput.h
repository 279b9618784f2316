#pragma once

#include "Common/Ui/TapRay.h"
#include "SongSelect/FreePlay/MyPage.h"
#include "SongSelect/FreePlay/SongSelectSettingWindow.h"

namespace olvex {

/// The song select's buttons and hit areas, and the settings window that stands between choosing a chart and playing
/// it.
class tSongSelectInput : public Component {
 public:
  static constexpr int kSortOrders = 7;

  struct ExTrackInfo {
    Object& root;
    Text& gaugeTxt;
    Graphic& hpBefore;
    Graphic& hpAfter;
  };

  struct Refs {
    tSongSelectManager& songSelectMgr;
    ui::Modal& setting;
    ChartSummary summary;
    Object& playOptions;
    ExTrackInfo exTrack;
    ui::Modal& folderInfo;
    ui::Modal& sort;
    std::array<Object*, kSortOrders> sortRadios;
    MyPage& myPage;
  };

  explicit tSongSelectInput(Refs refs) : refs_(refs) {}

  /// Opens the settings window, for a chart that can be played.
  void SongEnter();
  void SettingClose() { refs_.setting.Close(); }
  void SongPlayButton() { refs_.songSelectMgr.StartSong(); }
  void DifficultChange() { refs_.songSelectMgr.DiffChange(); }

  void SpeedUpButton() { StepSpeed(true); }
  void SpeedDownButton() { StepSpeed(false); }
  void SongOffsetUpButton() { StepOffset(true); }
  void SongOffsetDownButton() { StepOffset(false); }
  void ExGaugeUpButton() { StepExGauge(1); }
  void ExGaugeDownButton() { StepExGauge(-1); }

  void FolderInfoButton() { Toggle(refs_.folderInfo); }
  void SortButton() { Toggle(refs_.sort); }
  /// Saves the order and loads the screen afresh.
  void SortSelect(int methodId);
  void MenuBackButton();
  /// Opens the ranking as the hit area does, and also notes its difficulty in the play hand-off.
  void DebugRanking();

 private:
  static void Toggle(ui::Modal& window) { window.IsOpen() ? window.Close() : window.Open(); }

  void Start() override;
  void Update() override;
  void Tap(std::string_view name);
  void SettingOpen(const ItemData& row);
  void StepSpeed(bool up);
  void StepOffset(bool up);
  void StepExGauge(int step);
  void ShowExGauge(float hitPoints);
  void ShowSortOrder(int methodId);
  /// False for a chart that has no ranking.
  bool OpenRanking();

  Refs refs_;
  TapRay taps_{0.075f};
  int exHpBefore_ = 0;
};

}  // namespace olvex
