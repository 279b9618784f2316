/*
 * Fills a chart summary from a list row and the saved settings, and opens the jacket's window
 * around it. tSongSelectInput calls the same Show for its settings window.
 */
#include "SongSelect/FreePlay/SongSelectSettingWindow.h"

#include "Common/Image/BossImage.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/PlaySteps.h"

namespace olvex {

void ChartSummary::Show(const ItemData& row) const {
  card.Show({
      .jacket = row.ChartJacket(),
      .appearance = row.Appearance(),
      .level = row.ShownChart().displayDiffLevel,
      .isNamed = row.IsChartLab(),
      .title = row.Veiled(row.DisplaySongName),
      .byline = row.Veiled(row.ComposerName),
  });
  speedText.SetText(PlaySteps::SpeedText(ySaveData::LoadNotesSpeed()));
  offsetText.SetText(PlaySteps::SongOffsetText(row.SongName));

  const std::string boss(ySaveData::LoadBossName());
  const std::string picture = boss == ySaveData::kNoset ? "" : BossImage::GetBossImage(boss);
  // Chart lab and EX track rows switch both panels off. For a Normal row the picture decides, so a
  // boss whose picture comes back empty is shown as no boss.
  const bool damagesBoss = row.eItemType == ItemData::ItemType::Normal;
  noBossInfo.SetActive(damagesBoss && picture.empty());
  bossInfo.SetActive(damagesBoss && !picture.empty());
  bossImage.SetSprite(picture);
}

void SongSelectSettingWindow::Open() {
  const ItemData* row = refs_.songSelectMgr.GetSelectedItemData();
  if (row == nullptr) return;
  refs_.summary.Show(*row);
  refs_.ranking.SetInteractable(row->HasRanking());
  refs_.window.Open();
}

}  // namespace olvex
