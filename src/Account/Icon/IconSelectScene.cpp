/*
 * Builds the icon page: a grid whose cells draw one icon with its lock and in-use marks, and a
 * detail panel for the selected one. The controls are created first and handed to
 * IconSelectManager, which fills them when it starts; the set button is wired last because its
 * handler needs the manager.
 */
#include "Account/Icon/IconSelectManager.h"
#include "Account/Profile/UserInfo.h"
#include "Account/ProfileScenes.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

class IconCell final : public ListCell<IconItemData> {
 public:
  IconCell() { object().Add<Shape>(ui::look::kPlain); }

  // Each mark is switched on or off outright, so a cell given another item keeps nothing of the
  // one before.
  void UpdateContent(const IconItemData& item) override {
    ShowIcon(image_, item.IconId);
    lockObj_.SetActive(!item.IsUnlock);
    const std::string worn = UserInfo::_UserIcon();
    // If AnalysisIconId turns down the worn id, the default icon counts as worn and carries the
    // mark.
    inUse_.SetActive(item.IconId == (IconInfoManager::AnalysisIconId(worn) ? worn : IconInfoManager::DEFAULT_ICONID));
    ui::SetSelected(object(), IsSelected());
  }

 private:
  Image& image_ = ui::Art(object(), "Icon", object().Area().Centred(140, 140));
  Object& lockObj_ = ui::LockCover(object(), object().Area().Inset(15, 16), 44);
  Object& inUse_ = AddInUseMark(object(), {198, 30});
};

}  // namespace

void BuildIconSelectScene(Scene& scene) {
  const PickerPage picker(scene, "ICON", Caption("Choose your icon"));
  Object& root = picker.page.root;
  const Rect picture{100, 110, 360, 360};
  auto& manager =
      root.AddChild("IconManager")
          .Add<IconSelectManager>({
              .gridView = ui::GridList<IconItemData>(root, "Icons", PickerPage::kGrid,
                                                     {.cell = {228, 172}, .columns = 5}, ui::CellOf<IconCell>),
              .selectIndexInputField = picker.AddIndexField(),
              .owned = picker.AddCounter(),
              .iconImage = ui::Art(picker.detail, "Icon", picture),
              .lockObj = ui::LockCover(picker.detail, {28, 28, 504, 516}, 96),
              .unlockTerms = ui::Label(picker.detail, "UnlockTerms", PickerPage::kUnlockTerms, {},
                                       ui::kStrong.Sized(30).Wrapped()),
              .iconSetButton = picker.set,
              .userTab = picker.userTab,
          });
  picker.set.button.OnTap(manager, &IconSelectManager::IconSetButtonPush);
}

}  // namespace olvex
