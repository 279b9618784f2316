/*
 * Lays out the mode menu and binds its buttons to their actions. BuildMenuScene makes the shutters
 * and notices first, because tMenuInpt takes references to them, and then adds the tiles and links
 * whose taps call that component. The Course and Online tiles do not change the scene: they
 * trigger the "Open" pose of a shutter lying in the same slot, and the shutter's two buttons lead
 * on. The guest notice and the component share guestFlg, which the notice raises and the
 * component's Update uses up.
 */
#include "Account/DataTransfer/DataTransferInfomation.h"
#include "Account/Profile/ProfileHeader.h"
#include "Account/Ranking/tTotalScoreRanking.h"
#include "Common/Ui/Kit.h"
#include "Menu/MenuSceneManager.h"
#include "Menu/tMenuInpt.h"

namespace olvex {
namespace {

// The grid lines up with its neighbours: the FreePlay tile ends at 64 + 760 = 824, which leaves
// the 24 units also used between slots, and the right edge 848 + 1008 = 1856 equals that of
// kLinks, 64 + 1792. Change these together.
constexpr Rect kTiles{848, 148, 1008, 692};
constexpr Rect kLinks{64, 864, 1792, 100};

Rect TileSlot(int column, int row) { return kTiles.Column(column, 2, 24).Row(row, 3, 24); }

/// A shutter with two buttons, which its animator's "Open" folds out over a tile.
Animator& FoldOut(Object& parent, std::string name, Rect rect, Color edge) {
  Object& shutter = ui::Panel(parent, std::move(name), rect, {Outline::Box, ui::kInk.WithAlpha(0.92f), edge});
  shutter.Add<Blocker>();
  // Starts inactive, so the tile below can be seen and tapped until the pose first runs.
  shutter.SetActive(false);
  return shutter.Add<Animator>().Define({.name = "Open", .pose = [&shutter](float t) {
                                           shutter.SetActive(true);
                                           // Opacity and height share one value, from 0.2 at t = 0
                                           // to 1 at t = 1, so the shutter grows from a faint
                                           // strip to its full size.
                                           shutter.alpha = shutter.scale.y = 0.2f + 0.8f * Ease::OutCubic(t);
                                         }});
}

// Row 0 or 1 of the shutter, since its area is split in two.
Button& FoldOutButton(Animator& shutter, int row, std::string name, std::string_view symbol, const ui::Words& words) {
  return ui::LinkButton(shutter.object(), std::move(name), shutter.object().Area().Inset(16).Row(row, 2, 12), symbol,
                        words);
}

// Called twice, because the two guest notices share their text but carry different buttons.
ui::Modal& GuestNotice(Object& parent, std::string name) {
  const Caption text(
      "You are playing as a guest.\nScores are not saved, and most songs stay locked.\nRegister from the menu at the "
      "top right.");
  return ui::Notice(parent, std::move(name), text, 120);
}

/// Raises a flag when a notice has been up for long enough to be read.
class RaiseOnceRead final : public Component {
 public:
  // Keeps a reference, so the flag's owner has to live as long as this component.
  explicit RaiseOnceRead(bool& flag) : flag_(flag) {}

 private:
  void OnEnable() override {
    // The delay keeps the tap that opened the notice, or a hasty second one, from counting as the
    // answer to it.
    Invoke(0.8, [this] { flag_ = true; });
  }

  bool& flag_;
};

}  // namespace

void BuildMenuScene(Scene& scene) {
  ui::Page page(scene, "MENU", Caption("Choose a mode"));
  page.BackTo(SceneName::Title);
  AddDataTransferNotice(page, AddProfileHeader(page).menu);
  Object& tiles = page.root.AddChild("Tiles");
  // These slots must match those of the Online and Course tiles below, or a shutter would unfold
  // over the wrong tile.
  Animator& online = FoldOut(page.root, "OnlineModes", TileSlot(0, 1), ui::kLilac);
  Animator& courses = FoldOut(page.root, "CourseModes", TileSlot(1, 0), ui::kGold);
  ui::Modal& guest = GuestNotice(page.root, "Guest");
  ui::Modal& guestApril = GuestNotice(page.root, "GuestApril");

  auto& menu = page.root.Add<tMenuInpt>({
      .fade = page.fade,
      .loginWarningObj = ui::Notice(page.root, "LoginWarning",
                                    Caption("Log in to battle the bosses.\nRegister from the menu at the top right.")),
      .guestObj = guest,
      .guestAprilObj = guestApril,
      .onlineButton = online,
      .medleyButton = courses,
  });
  // From here a touch anywhere starts the guest's play once the delay is over. The other guest
  // notice offers a choice between two buttons, so it gets no such timer.
  guest.object().Add<RaiseOnceRead>(menu.guestFlg);
  ui::PrimaryButton(guest.Body(), "GuestPlay", {276, 276, 400, 96}, Caption("PLAY"))
      .OnTap(menu, &tMenuInpt::OnGestPlayButton);
  ui::TextButton(guestApril.Body(), "Cancel", {60, 276, 400, 96}, Caption("CANCEL"))
      .OnTap(guestApril, &ui::Modal::Close);
  // The pair spans 60 to 892 and so has its middle at 476, the same as the single PLAY button
  // above (276 + 400 / 2).
  ui::PrimaryButton(guestApril.Body(), "GuestPlay", {492, 276, 400, 96}, Caption("PLAY"))
      .OnTap(menu, &tMenuInpt::AprilFoolGuestButton);

  ui::Tile(tiles, "FreePlay", {64, 148, 760, 692},
           {"Menu/FreePlay", "FREE PLAY", Caption("Play any song you like"), ui::kMagenta})
      .OnTap(menu, &tMenuInpt::SongSlectButton);
  ui::Tile(tiles, "Event", TileSlot(0, 0), {"Menu/Event", "EVENT", Caption("Unlock new songs")})
      .OnTap(menu, &tMenuInpt::EventButton);
  ui::Tile(tiles, "Course", TileSlot(1, 0), {"Menu/Course", "COURSE", Caption("Medleys and DAN"), ui::kGold})
      .OnTap(menu, &tMenuInpt::MedleyPopButton);
  ui::Tile(tiles, "Online", TileSlot(0, 1), {"Menu/Online", "ONLINE", Caption("Play together"), ui::kLilac})
      .OnTap(menu, &tMenuInpt::OnlinePopButton);
  ui::Tile(tiles, "Boss", TileSlot(1, 1), {"Menu/Boss", "VS BOSS", Caption("Boss battles"), ui::kOrange})
      .OnTap(menu, &tMenuInpt::VSSelectButton);
  ui::Tile(tiles, "LimitBreak", TileSlot(0, 2), {"Menu/LimitBreak", "LIMIT BREAK", Caption("The judge challenge")})
      .OnTap(menu, &tMenuInpt::LbChallengeButton);
  // Needs no handler of its own: the scene name is bound to the tap and passed to SceneChange.
  ui::Tile(tiles, "Eight", TileSlot(1, 2), {"Menu/Eight", "BRENVOLD", Caption("Spot the anomaly"), ui::kGreen})
      .OnTap(menu, &tMenuInpt::SceneChange, SceneName::EightSelect);

  FoldOutButton(courses, 0, "Medley", "Note", Caption("MEDLEY")).OnTap(menu, &tMenuInpt::MedleyButton);
  FoldOutButton(courses, 1, "Dan", "Crown", Caption("DAN COURSE")).OnTap(menu, &tMenuInpt::DanButton);
  FoldOutButton(online, 0, "MultiPlay", "Globe", Caption("MULTIPLAYER")).OnTap(menu, &tMenuInpt::OnlineButton);
  FoldOutButton(online, 1, "Pelmora", "Crown", Caption("TOURNAMENT")).OnTap(menu, &tMenuInpt::PelmoraButton);

  // The 7 is the number of links in the row; adding one means raising it as well as using slot 7.
  const auto link = [&](int slot, const char* name, const char* symbol, const char* label) -> Button& {
    return ui::LinkButton(tiles, name, kLinks.Column(slot, 7, 16), symbol, label);
  };
  link(0, "Special", "Star", "SPECIAL").OnTap(menu, &tMenuInpt::AprilFoolButton);
  // Opens a panel on this page, so it goes to the ranking component and not through tMenuInpt.
  link(1, "Rankings", "Crown", "RANKING").OnTap(AddTotalScoreRanking(page.root), &tTotalScoreRanking::Open);
  link(2, "Shop", "Cart", "SHOP").OnTap(menu, &tMenuInpt::ShopButton);
  link(3, "Icon", "Person", "ICON").OnTap(menu, &tMenuInpt::IconButton);
  link(4, "Titles", "Tag", "TITLE").OnTap(menu, &tMenuInpt::SceneChange, SceneName::AchieveSelect);
  link(5, "News", "News", "NEWS").OnTap(menu, &tMenuInpt::NewsButton);
  link(6, "Contact", "Question", "CONTACT").OnTap(menu, &tMenuInpt::ContactTap);
}

}  // namespace olvex
