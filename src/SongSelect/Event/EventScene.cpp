/*
 * Builds the page of running events: three banner slots, the notice and settings windows that a
 * banner leads to, and the ways out. The widgets come first because EventManager takes them in its
 * constructor, then EventInput takes the manager, and the taps are bound last. Banner, speed and
 * cost taps go to the manager, while confirming, playing and leaving go to the input.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/Event/EventManager.h"

namespace olvex {
namespace {

/// Where a banner's parts lie on its card.
struct BannerLayout {
  // Measured from the card's top left corner; the lock cover takes this same rect.
  Rect image;
  Rect kind;
  Rect name;
  TextStyle nameStyle;
  Rect timeLimit;
};

// Stacks a card on a sunken well of the same area. The card starts inactive, so the well's note
// shows until the card is activated. Picture, name and time limit are created blank, to be filled
// through the returned references.
EventManager::Banner AddBanner(Object& parent, int number, Rect rect, const BannerLayout& at, const char* kind,
                               Color edge) {
  Object& well = ui::Panel(parent, fmt::format("Slot{}", number), rect, ui::look::kSunken);
  ui::EmptyNote(well, "Empty", well.Area(), "Star", Caption("No event is running here."));

  Object& card = ui::Panel(well, fmt::format("Banner{}", number), well.Area(), {Outline::Cut, ui::kPanel, edge});
  Button& button = card.Add<Button>();
  button.pressedScale = 0.99f;
  card.SetActive(false);
  ui::Pill(card, "Kind", at.kind, kind, edge);
  return {
      .button = button,
      .image = ui::Art(card, "Image", at.image, {}, Fit::Cover),
      .name = ui::Label(card, "Name", at.name, {}, at.nameStyle),
      .timeLimit = ui::Label(card, "TimeLimit", at.timeLimit, {}, ui::kNumber.Sized(32).Painted(ui::kQuiet).Right()),
      .lock = ui::LockCover(card, at.image, 88),
  };
}

// The order is the slot order: the page gives the first entry banner number 1, so swapping entries
// changes the number that a tap sends.
std::array<EventManager::Banner, EventManager::kSlots> AddBanners(Object& parent) {
  // Starts 24 below the main card, which ends at 148 + 388 = 536. Two columns with a gap of 24 are
  // 884 wide each: a picture of 844 with 20 on either side.
  constexpr Rect kRevivals{64, 560, 1792, 348};
  const BannerLayout main{.image = {20, 20, 1114, 348},
                          .kind = {1174, 44, 220, 48},
                          .name = {1174, 108, 578, 184},
                          .nameStyle = ui::kStrong.Sized(56).Wrapped(),
                          .timeLimit = {1174, 304, 578, 52}};
  const BannerLayout revival{.image = {20, 20, 844, 252},
                             .kind = {20, 288, 180, 42},
                             .name = {220, 282, 470, 54},
                             .nameStyle = ui::kStrong.Sized(30),
                             .timeLimit = {696, 282, 160, 54}};
  return {
      AddBanner(parent, 1, {64, 148, 1792, 388}, main, "MAIN EVENT", ui::kCyan),
      AddBanner(parent, 2, kRevivals.Column(0, 2, 24), revival, "CHALLENGE", ui::kMagenta),
      AddBanner(parent, 3, kRevivals.Column(1, 2, 24), revival, "CASUAL", ui::kGreen),
  };
}

}  // namespace

void BuildEventScene(Scene& scene) {
  ui::Page page(scene, "EVENT", Caption("Unlock new songs"));
  AddProfileHeader(page);
  const auto banners = AddBanners(page.root);
  const EventNotice notice(page.root);
  const EventSettings settings(page.root);
  auto& manager = page.root.Add<EventManager>(banners, notice, settings, page.fade, /*ifTimeMachine=*/false);
  auto& input = page.root.Add<EventInput>(manager, page.fade);

  // Banner numbers count from 1 and the array from 0, so banners[2] sends 3.
  for (int i = 0; i < EventManager::kSlots; ++i) banners[i].button.OnTap(manager, &EventManager::BannerTap, i + 1);
  ui::HitArea(notice.close);
  notice.ok.OnTap(input, &EventInput::NoticeOKTap);
  ui::HitArea(settings.back);
  settings.speed.up.OnTap(manager, &EventManager::SpeedUp);
  settings.speed.down.OnTap(manager, &EventManager::SpeedDown);
  settings.costObj.OnTap(manager, &EventManager::CostChange);
  settings.play.OnTap(input, &EventInput::PlayButton);

  page.back.OnTap(input, &EventInput::MenuBackTap);
  ui::Label(page.root, "Hint", {64, 932, 1290, 104}, Caption("Missed an event? Play it in the time machine."),
            ui::kNote.Sized(28).Right());
  ui::LinkButton(page.root, "TimeMachine", ui::kPrimaryAction, "Rewind", Caption("TIME MACHINE"))
      .OnTap(input, &EventInput::TimeMachineTap);
}

}  // namespace olvex
