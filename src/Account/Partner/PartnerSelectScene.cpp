/*
 * Builds the partner screen on the shared picker page: a grid of partners, a detail view with the
 * terms, and a plate with the partner in use. PartnerSelectManager receives these widgets and does
 * the work. The cells take their lock and selection from the grid, but read the saved partner
 * themselves.
 */
#include "Account/Partner/PartnerSelectManager.h"
#include "Account/ProfileScenes.h"
#include "Common/Image/BossImage.h"
#include "Common/System/ySaveData.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

class PartnerSelectCell final : public ListCell<PartnerSelectItemData> {
 public:
  PartnerSelectCell() { object().Add<Shape>(ui::look::kPlain); }

  void UpdateContent(const PartnerSelectItemData& item) override {
    partnerImage_.SetSprite(BossImage::GetBossImage(item.FileName));
    partnerName_.SetText(item.DisplayName);
    lockObj_.SetActive(!item.IsUnlock);
    // Read anew on each update, so a refresh of the grid is enough to move the mark after another
    // partner has been set.
    setNow_.SetActive(item.FileName == ySaveData::LoadPartnerName());
    ui::SetSelected(object(), IsSelected());
  }

 private:
  Image& partnerImage_ = ui::Art(object(), "Picture", {14, 14, 260, 186});
  Text& partnerName_ = ui::Label(object(), "Name", {16, 200, 256, 44}, {}, ui::kStrong.Sized(26).Centred());
  // Covers exactly the picture, whose rect it reads. partnerImage_ therefore has to stay declared
  // above it.
  Object& lockObj_ = ui::LockCover(object(), partnerImage_.object().rect);
  Object& setNow_ = AddInUseMark(object(), {254, 34});
};

PertnerChara& BuildCurrent(Object& root) {
  // A width of 420 that starts 440 before the grid's right edge leaves a margin of 20.
  Object& plate = ui::Panel(root, "Current", {PickerPage::kGrid.Right() - 440, 956, 420, 80});
  ui::Label(plate, "Caption", {28, 0, 270, 80}, Caption("Your partner"), ui::kNote);
  Image& picture = ui::Art(plate, "CurrentPartner", {310, 2, 76, 76});
  // The component sits on the picture's own object and is returned so that the manager can call
  // ChangePartner on it.
  return picture.object().Add<PertnerChara>(picture);
}

}  // namespace

void BuildPartnerSelectScene(Scene& scene) {
  const PickerPage picker(scene, "PARTNER", Caption("Choose your partner"));
  Object& root = picker.page.root;
  // Shares its centre with the picture created below: 28 + 504 / 2 = 280 and 34 + 504 / 2 = 286.
  // Move the two together.
  ui::Hexagon(picker.detail, "Halo", {280, 286}, 500, ui::kRaised.WithAlpha(0.35f), ui::kLine);
  auto& manager = root.AddChild("PartnerSelectManager")
                      .Add<PartnerSelectManager>({
                          .gridView = ui::GridList<PartnerSelectItemData>(root, "Partners", PickerPage::kGrid,
                                                                          {.cell = {288, 252}, .columns = 4},
                                                                          ui::CellOf<PartnerSelectCell>),
                          .owned = picker.AddCounter(),
                          .partnerImage = ui::Art(picker.detail, "Picture", {28, 34, 504, 504}),
                          .unlockTerms = ui::Label(picker.detail, "UnlockTerms", PickerPage::kUnlockTerms, {},
                                                   ui::kStrong.Sized(30).Wrapped()),
                          .partnerSetButton = picker.set,
                          .pertnerChara = BuildCurrent(root),
                      });
  // Connected last, since the tap needs the finished manager. The manager holds the same set
  // button and offers it according to whether the shown partner is unlocked.
  picker.set.button.OnTap(manager, &PartnerSelectManager::PartnerSetButtonPush);
}

}  // namespace olvex
