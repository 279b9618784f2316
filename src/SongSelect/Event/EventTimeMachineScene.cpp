/*
 * Builds the page of past events and the cell that draws one row of its list. The list, the empty
 * note and both windows exist before EventTimeMachineMain, which is constructed with them, and
 * EtmInput comes after it. The window buttons become hit areas without handlers of their own,
 * since EtmInput recognises them by name.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/Event/EventTimeMachineMain.h"

namespace olvex {
namespace {

/// A past event: its banner, its name and whether it is a challenge.
class EtmCell final : public ListCell<EtmItemData> {
 public:
  // The height is the banner's 200 with 16 above and below.
  static constexpr Rect kSize{0, 0, 1440, 232};

  // Sets both outcomes of each flag, so a cell can take another row without keeping the last one's
  // colours or lock.
  void UpdateContent(const EtmItemData& item) override {
    const Color color = item.IsChallenge ? ui::kMagenta : ui::kGreen;
    back_.style.stroke = item.Open ? color : ui::kLine;
    banner_.SetSprite(item.Banner);
    kind_.text.SetText(item.IsChallenge ? "Challenge" : "Casual");
    kind_.SetColor(color);
    name_.SetText(item.Name);
    name_.SetPaint(item.Open ? ui::kText : ui::kQuiet);
    note_.SetText(item.Note);
    lock_.SetActive(!item.Open);
    // A closed event cannot be opened because its button is off; BannerTap itself does not test
    // the prerequisite.
    object().Get<Button>()->enabled = item.Open;
  }

 private:
  static constexpr Rect kBanner{24, 16, 640, 200};

  // Members are initialised in the order they are declared, so the lock is added after the banner
  // that it covers.
  Shape& back_ = object().Add<Shape>(ui::look::kPlain);
  Image& banner_ = ui::Art(object(), "Banner", kBanner, {}, Fit::Cover);
  Object& lock_ = ui::LockCover(object(), kBanner, 72);
  ui::Badge kind_ = ui::Pill(object(), "Kind", {704, 30, 180, 44});
  Text& name_ = ui::Label(object(), "Name", {704, 84, 700, 68}, {}, ui::kStrong.Sized(42));
  Text& note_ = ui::Label(object(), "Note", {704, 156, 700, 44}, {}, ui::kNote.Sized(26));
};

}  // namespace

void BuildEventTimeMachineScene(Scene& scene) {
  // Centred on a width of 1920, with 220 on either side; cells of 1440 leave 40 of the list's
  // width over.
  constexpr Rect kList{220, 113, 1480, 967};
  ui::Page page(scene, "TIME MACHINE", Caption("Play past events for blue boxes"));
  AddProfileHeader(page);
  auto& list = ui::List<EtmItemData>(page.root, "Events", kList,
                                     {.cell = EtmCell::kSize.Size(), .gap = 20, .anchor = 0.156f}, ui::CellOf<EtmCell>);
  Object& empty = ui::EmptyNote(page.root, "Empty", kList, "Rewind", Caption("There are no past events."));
  const EventNotice notice(page.root);
  const EventSettings settings(page.root);

  auto& main = page.root.Add<EventTimeMachineMain>(list, empty, notice, settings, page.fade);
  page.root.Add<EtmInput>(main);
  page.back.OnTap(main, &EventTimeMachineMain::EventBack);
  for (Button* button : {&notice.close, &notice.ok, &settings.back, &settings.costObj, &settings.play}) {
    ui::HitArea(*button);
  }
  ui::HitAreas(settings.speed);
}

}  // namespace olvex
