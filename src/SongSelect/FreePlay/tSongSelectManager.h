#pragma once

#include <limits>
#include <memory>

#include "SongSelect/FreePlay/FreePlayPanels.h"
#include "SongSelect/PreviewLoop.h"
#include "SongSelect/SongList/SongBrowser.h"
#include "SongSelect/SongSelectBase.h"

namespace olvex {

/// The free-play song select: it turns a folder into the song list, previews the selected song, keeps the play options
/// and starts the play.
class tSongSelectManager : public SongSelectBase {
 public:
  enum class Classes { GamePlay, ChartLab, ExTrack };

  /// The lists find their controller on the object of this name.
  static constexpr const char* kObjectName = "SongSelectMgr";

  tSongSelectManager(SongBrowser browser, const FreePlayPanels& panels);

  /// Applies a folder; `lv` is its tag.
  virtual void SortChange(GenreInfo::Classification cls, int lv, const FolderStatistics& statistics);
  void OnChangeSearchText();
  void ShowExTracks();
  void RandomSongSelect();

  /// Null while the list is empty.
  const ItemData* GetSelectedItemData() const { return browser_.scrollView.GetSelectedItemData(); }
  Difficulty GetSelectDiificult() const;
  bool IsSelectedItemDataGamePlaySettingOpen() const;
  /// The same, and for an EX track the charge is full.
  bool CheckSelectedItemDataGamePlay() const;
  /// Moves on to the next difficulty, through `SelectDifficulty`.
  void DiffChange();
  virtual void SelectDifficulty(Difficulty eDiff);

  void BoostChange();
  void BoostSet(bool on);
  void GaugeChange();
  void GaugeSet(int gauge);
  void ModChange(std::string_view modname);
  /// What clearing the selected EX track would add to its mission.
  int ExDamage() const;

  void StartSong() { StartTask(StartFlow()); }
  /// Ends the preview and changes scene.
  void Leave(std::string_view sceneName);

  const SongBrowser& browser() const { return browser_; }

  Classes selectClass = Classes::GamePlay;
  float setSpeed = 5;
  int gaugeLevel = 0;

 protected:
  static constexpr int kNoCell = std::numeric_limits<int>::max();

  /// For a picker that only chooses a song. It overrides `Start` and `SortChange`, and has no play options.
  explicit tSongSelectManager(SongBrowser browser);

  /// Fills the list for a folder of all songs, a level, a genre or the chart lab; any other changes nothing.
  void FillList(GenreInfo::Classification cls, int lv);
  static void SortSongInfoList(std::vector<SongsInfo>& cSongInfoList, int sortType);
  /// Changes the selected row, or with `indivDiff` off every row, and saves nothing.
  void ApplyDifficulty(Difficulty eDiff);

  void Update() override;
  void OnDisable() override;

  /// The row that is being previewed.
  int selectCell = kNoCell;
  /// The rows each have a difficulty of their own.
  bool indivDiff = false;

 private:
  void Start() override;
  void PreviewSelection();
  void ShowSelection();
  void ShowMods();
  Task<> StartFlow();
  ChartChoice ChoiceOf(const ItemData& row) const;
  void HandOffRules(const ItemData& row, int clearDamage) const;

  SongBrowser browser_;
  /// Null in a picker.
  std::unique_ptr<const FreePlayPanels> panels_;
  Ssv3Main songSelScroll_{browser_.scrollView};
  PreviewLoop preview_{browser_.musicPlayer, 20};
  ChartLabManager cChartLabMgr_;
  bool boost_ = false;
};

void BuildSongSelectScene(Scene& scene);

}  // namespace olvex
