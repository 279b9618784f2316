/*
 * Fills the anomaly grid and shows the notes of the one tapped. Start builds the items from the
 * anomaly table and the player's records, and connects the index field and the taps. Click turns a
 * cell index into an anomaly id, by which the texts are looked up.
 */
#include "Eight/IhenList/EightIhenListManager.h"

#include "Common/InfoData/Grobal.h"
#include "Common/Ui/Lists.h"
#include "Eight/EightRecords.h"

namespace olvex {

void EightIhenListManager::Start() {
  GenerateCellsAllIhens();
  ui::SelectByIndexField(refs_.gridView, refs_.selectIndexInputField);
  refs_.gridView.OnCellClicked([this](int index) { Click(index); });
}

void EightIhenListManager::GenerateCellsAllIhens() {
  std::vector<EightIhenItemData> items;
  for (const EightInfo& info : Grobal::Instance().cEightInfoMgr.GetEightInfoAll()) {
    // The false keeps the check mark off; being found only makes the name visible.
    items.push_back({info.ihenId, info.ihenLevel, info.ihenName, false, EightRecords::IsFound(info.ihenId)});
  }
  refs_.gridView.UpdateData(std::move(items));
}

void EightIhenListManager::Click(int index) {
  const EightIhenItemData& item = refs_.gridView.Items()[index];
  // Leaving before the selection changes keeps the previous cell and its notes on screen.
  if (!item.IsVisible) return;
  refs_.gridView.UpdateSelection(index);
  IhenInfoUpdate(item.IhenID);
}

void EightIhenListManager::IhenInfoUpdate(int id) {
  const EightInfoManager& table = Grobal::Instance().cEightInfoMgr;
  refs_.ihenName.SetText(table.GetEightIhenName(id));
  refs_.unlockTerms.SetText(table.GetEightIhenDetail(id));
}

}  // namespace olvex
