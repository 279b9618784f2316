/*
 * Composes the anomaly encyclopedia: a grid on top, a notes panel and a tools panel below. The
 * widgets are handed by reference to EightIhenListManager, which fills and connects them. The
 * found count is worked out once, while the scene is built.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/InfoData/Grobal.h"
#include "Common/Ui/Kit.h"
#include "Eight/EightRecords.h"
#include "Eight/EightScenes.h"
#include "Eight/IhenList/EightIhenListManager.h"

namespace olvex {

void BuildEightIhenListScene(Scene& scene) {
  constexpr Rect kGrid{44, 128, 1832, 730};
  ui::Page page(scene, "ANOMALIES", Caption("The anomalies you have found"));
  page.BackTo(SceneName::EightSelect);
  page.backdrop.image.SetSprite("Eight/Background");
  AddUserTab(page);

  // FoundCount runs over this same table, so the number found cannot exceed the total.
  const std::size_t total = Grobal::Instance().cEightInfoMgr.GetEightInfoAll().size();
  if (total == 0) ui::EmptyNote(page.root, "Empty", kGrid, "Search", Caption("No anomalies are listed."));

  // The grid ends at y = 128 + 730 = 858, which leaves a gap of 18 above both panels.
  Object& detail = ui::Panel(page.root, "Detail", {64, 876, 1326, 160});
  Object& tools = ui::Panel(page.root, "Tools", {1420, 876, 436, 160});
  ui::Stat(tools, "Found", {28, 10, 380, 56}, Caption("FOUND"), ui::kNumber.Sized(38).Painted(ui::kGreen))
      .SetText(fmt::format("{} / {}", EightRecords::FoundCount(), total));
  ui::Label(tools, "JumpCaption", {28, 72, 190, 72}, Caption("GO TO No."), ui::kEyebrow);

  // The captions given to the name and the terms are a prompt that stays until a found anomaly is
  // chosen.
  page.root.AddChild("AchieveManager")
      .Add<EightIhenListManager>({
          .gridView = AddIhenGrid(page.root, kGrid, 4, EightIhenCell::Use::Encyclopedia),
          .selectIndexInputField = ui::Field(tools, "Index", {228, 72, 180, 72}, "0"),
          .ihenName =
              ui::Label(detail, "Name", {36, 18, 1254, 52}, Caption("Anomaly notes"), ui::kStrong.Painted(ui::kGreen)),
          .unlockTerms =
              ui::Label(detail, "Terms", {36, 72, 1254, 76},
                        Caption("Tap an anomaly that you have found to read about it."), ui::kBody.Wrapped()),
      });
}

}  // namespace olvex
