/*
 * Builds the page for choosing a title: a grid of cells, a preview of the player's card, the
 * unlock terms and the cover shown while saving. `BuildAchieveSelectScene` creates these parts and
 * hands references to them to `AchieveSelectManager`, which drives them from then on. The cells
 * read the catalogue and the player's current title themselves whenever their content is updated,
 * so a refresh of the grid is enough to show a new choice.
 */
#include "Account/Achieve/AchieveSelectManager.h"
#include "Account/Achieve/tAchieveList.h"
#include "Account/Profile/UserInfo.h"
#include "Account/ProfileScenes.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

// Draws one title. A cell can be given another item later, so `UpdateContent` sets every part that
// depends on the item, in both directions, and leaves nothing from the item before.
class AchieveCell final : public ListCell<AchieveItemData> {
 public:
  AchieveCell() { object().Add<Shape>(ui::look::kPlain); }

  void UpdateContent(const AchieveItemData& item) override {
    const AchieveData& title = tAchieveList::achieveDatas.at(item.AchieveIndex);
    const std::string frame = fmt::format("TitleFrames/{}", title.AchieveRank);
    // A title whose frame picture is missing shows an error with its index in place of its text,
    // and no frame.
    const bool hasFrame = Pictures::Exists(frame);
    plate_.achieveBack.SetSprite(hasFrame ? frame : "");
    plate_.achieveBack.object().alpha = title.IsUnlock ? 1 : 0.45f;
    // A title not yet unlocked is dimmed and its name hidden, though it can still be selected to
    // read its terms.
    const std::string text = title.IsUnlock ? title.AchieveStr : "？？？？？";
    plate_.title.TextChangeAuto(hasFrame ? text : fmt::format("エラー{}", item.AchieveIndex));
    // When the profile's title is not in the catalogue, the mark goes to index 0, the default
    // title.
    const AchieveData* worn = tAchieveList::Find(UserInfo::_UserTitle());
    inUse_.SetActive(item.AchieveIndex == (worn != nullptr ? worn->AchieveIndex : 0));
    ui::SetSelected(object(), IsSelected());
  }

 private:
  // Centred in a cell 588 wide, the plate spans 38 to 550, which leaves the right edge for the
  // mark at 556.
  TitlePlate plate_{object(), "Plate", object().Area().Centred(512, 56)};
  Object& inUse_ = AddInUseMark(object(), {556, 44});
};

/// The player's card, as it would look with the selected title.
TitlePlate BuildPreview(Object& detail) {
  ui::Hexagon(detail, "Halo", {280, 190}, 310, kClear, ui::kLine);
  ShowIcon(ui::Art(detail, "Icon", {200, 110, 160, 160}), UserInfo::_UserIcon());
  ui::Label(detail, "Name", {28, 366, 504, 64}, UserInfo::_UserName(), ui::kStrong.Sized(44).Centred());
  return {detail, "Title", {28, 450, 504, 64}};
}

// `SetTitleId` switches this on for the length of a save, so that taps do not reach the page below
// it.
Object& BuildSavingCover(Object& root) {
  Object& cover = ui::TapBlocker(root, "Saving");
  ui::Ground(cover, ui::kInk.WithAlpha(0.5f));
  ui::Spinner(cover, "Spinner", kCanvas.Centre(), 110);
  return cover;
}

}  // namespace

void BuildAchieveSelectScene(Scene& scene) {
  const PickerPage picker(scene, "TITLE", Caption("Choose your title"));
  Object& root = picker.page.root;
  const Grid::Layout layout{.cell = {588, 88}, .columns = 2, .PaddingTop = 2, .PaddingBottom = 2};
  // Initialisers in braces run in the order written, so the cover is added to `root` after the
  // grid. `Refs` holds mostly references, so these objects have to live as long as the manager.
  auto& manager =
      root.AddChild("AchieveManager")
          .Add<AchieveSelectManager>({
              .gridView =
                  ui::GridList<AchieveItemData>(root, "Titles", PickerPage::kGrid, layout, ui::CellOf<AchieveCell>),
              .selectIndexInputField = picker.AddIndexField(),
              .owned = picker.AddCounter(),
              .unlockBack = BuildPreview(picker.detail),
              .scrollTextUnlockMethod =
                  ui::Marquee(picker.detail, "UnlockTerms", PickerPage::kUnlockTerms, ui::kStrong.Sized(30)),
              .setButton = picker.set,
              .loadingObj = BuildSavingCover(root),
              .userTab = picker.userTab,
          });
  picker.set.button.OnTap(manager, &AchieveSelectManager::AchieveSetButtonPush);
}

}  // namespace olvex
