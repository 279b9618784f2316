/*
 * Assembles the shop page: the balance panel, five tabs with a window each, and what stands in the
 * windows. One ShopController serves the pack, sale, icon and exchange windows, so its busy flag
 * holds across them and one purchase runs at a time. A window's id is its place in tabs.windows
 * plus one, so the order of the window() calls in BuildShopScene decides both the order of the
 * tabs and the ids that the welcome cards have to use.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Account/ProfileScenes.h"
#include "Account/Shop/PackMain.h"
#include "Account/Shop/PurchasedItemController.h"
#include "Account/Shop/ShopItemMain.h"
#include "Account/Shop/ShopWindowSelect.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

constexpr Rect kTabs{64, 148, 340, 560};
constexpr Rect kWindow{428, 148, 1428, 888};

// The controller sits on the purse panel and writes to the label made here, which has no text
// until the controller's Start.
ShopController& BuildTill(Object& root) {
  Object& purse = ui::Panel(root, "ShopCtrl", {64, 856, 340, 180}, ui::look::Edged(ui::look::kPlain, ui::kGold));
  ui::Label(purse, "Caption", {28, 20, 284, 36}, Caption("Your yellow boxes"), ui::kNote);
  ui::Art(purse, "Box", {24, 66, 92, 92}, "Ui/YellowBox");
  return purse.Add<ShopController>(
      ui::Label(purse, "YellowBoxCount", {124, 66, 188, 92}, {}, ui::kNumber.Sized(68).Painted(ui::kGold).Right()));
}

/// A big box on a hexagon, as the picture of a window's top half.
void AddBoxPicture(Object& parent, Vec2 centre, std::string_view path, Color color) {
  ui::Hexagon(parent, "Halo", centre, 370, kClear, color.WithAlpha(0.3f));
  ui::Hexagon(parent, "Plinth", centre, 330, color.WithAlpha(0.14f), color, 3);
  ui::Art(parent, "Picture", Rect{centre.x, centre.y}.Centred(180, 180), path);
}

void BuildWelcome(Object& window, ShopWindowSelect& tabs) {
  Object& intro = ui::Panel(window, "Intro", window.Area().Row(0, 2, 24));
  AddBoxPicture(intro, {230, 216}, "Ui/YellowBox", ui::kGold);
  ui::Label(intro, "Name", {460, 72, 920, 80}, Caption("Yellow boxes"), ui::kStrong.Sized(56));
  ui::Label(intro, "About", {460, 172, 920, 220},
            Caption("Everything in this shop is paid for with yellow boxes.\nThe operator of your server credits them "
                    "to your account.\nWhat you get stays yours on every device."),
            ui::kBody.Sized(30).Wrapped().FromTop());

  // The whole card is the button. The slot counts the three cards from 0 while windowId counts the
  // windows from 1, and neither follows from the other: slot 1 opens window 4.
  const auto aisle = [&](int slot, const char* name, int windowId, std::string_view picture, const ui::Words& caption) {
    Object& card = ui::Panel(window, std::string("To") + name, window.Area().Row(1, 2, 24).Column(slot, 3, 24));
    ui::Art(card, "Picture", {24, 24, 412, 280}, picture, Fit::Cover);
    ui::Label(card, "Text", {26, 316, 408, 52}, name, ui::kHeading);
    ui::Label(card, "Caption", {26, 368, 408, 40}, caption, ui::kNote);
    card.Add<Button>().OnTap(tabs, &ShopWindowSelect::SwitchWindow, windowId);
  };
  // These ids have to match the order of the window() calls: packs second, sales fourth, icons
  // fifth. A window put in before them would shift the ids and send the cards astray.
  aisle(0, "PACK", 2, "SongDatas/CandyVoltage/Jacket", Caption("Songs in sets of three"));
  aisle(1, "SALE", 4, "SongDatas/RedlineHeart/Jacket", Caption("One song at a time"));
  aisle(2, "ICON", 5, ShopItemInfoManager::GetShopItemSprite("a2_01"), Caption("A new face for your profile"));
}

/// What the player gives and what comes back, box by box.
void AddRatePicture(Object& panel) {
  constexpr int kColumns = 5;
  constexpr Rect kHeap{680, 48, 620, 336};
  ui::Art(panel, "Given", {200, 146, 140, 140}, "Ui/YellowBox");
  ui::Glyph(panel, {470, 180, 72, 72}, "Right", ui::kQuiet);
  // The quotient gives the row and the remainder the column: box 7, counted from 0, has 7 / 5 = 1
  // and 7 % 5 = 2, the second row and third place. Three rows of five hold just 15, so a larger
  // exchange needs another grid.
  for (int box = 0; box < PurchasedItemController::PURCHASED_BLUEBOX_15; ++box) {
    ui::Art(panel, "Received", kHeap.Row(box / kColumns, 3, 16).Column(box % kColumns, kColumns), "Ui/BlueBox");
  }
}

void BuildExchange(Object& window, ShopController& till) {
  using Exchange = PurchasedItemController;
  Object& root = window.AddChild("BlueBoxFrame", window.Area().Row(0, 2, 24));
  // A local will do: the frame holds references to controls that belong to root, and the
  // controller keeps a copy of it.
  const ItemFrame frame(root, 460);
  AddBoxPicture(root, {230, 216}, "Ui/BlueBox", ui::kCyan);
  frame.kindText.SetText("Item");
  // The dialogs use this text as well, since the controller reads the label at the tap. The number
  // and the price come from the constants that the purchase uses, so they cannot drift apart.
  frame.itemNameText.SetText(Caption("{} blue boxes").Format(Exchange::PURCHASED_BLUEBOX_15));
  frame.priceText.SetText(fmt::format("x{}", Exchange::COST_BLUEBOX_15));
  ui::Label(root, "About", {460, 168, 920, 110},
            Caption("Blue boxes pay for events, courses and boss battles.\nExchange as often as you like."),
            ui::kNote.Sized(26).Wrapped().FromTop());
  AddRatePicture(ui::Panel(window, "Rate", window.Area().Row(1, 2, 24), ui::look::kSunken));
  root.Add<Exchange>({.blueBoxFrames = frame, .cShopCtrl = till});
}

// A list sized so that `rows` cells fill the window. Cell is built on each cell's object with the
// till, so it needs a constructor that takes a ShopController&.
template <class Item, class Cell>
ScrollView<Item>& Shelf(Object& window, int rows, float gap, ShopController& till) {
  // In a window 888 high, two rows with a gap of 24 are (888 - 24) / 2 = 432 each, and four with a
  // gap of 16 are 210. ItemFrame sets its button low in the first and in the middle of the second.
  const Vec2 cell = window.Area().Row(0, rows, gap).Size();
  // The till is a component on the page and no local, so the reference holds after this function
  // has returned.
  return ui::List<Item>(window, "List", window.Area(), {.cell = cell, .gap = gap, .fillsArea = true},
                        [&till](Object& root) -> Cell& { return root.Add<Cell>(till); });
}

}  // namespace

void BuildShopScene(Scene& scene) {
  ui::Page page(scene, "SHOP", Caption("Songs, icons and boxes"));
  AddProfileHeader(page);
  ShopController& till = BuildTill(page.root);
  auto& tabs = page.root.Add<ShopWindowSelect>(page.fade);
  page.back.OnTap(tabs, &ShopWindowSelect::SceneChange);

  const auto window = [&](const std::string& name, const char* symbol, const ui::Words& label) -> Object& {
    // Read before the push_back below, so the first window has slot 0 and, with slot + 1, the id
    // 1.
    const int slot = static_cast<int>(tabs.windows.size());
    Button& tab = ui::LinkButton(page.root, name + "Tab", kTabs.Row(slot, 5, 14), symbol, label);
    tab.OnTap(tabs, &ShopWindowSelect::SwitchWindow, slot + 1);
    tabs.windows.push_back({tab, page.root.AddChild(name + "Window", kWindow)});
    // Refers to the object itself and not to the vector's element, so it stays valid when later
    // windows make the vector grow.
    return tabs.windows.back().content;
  };
  BuildWelcome(window("YellowBox", "Info", Caption("Yellow boxes")), tabs);
  // The last argument picks the packs here and the sale songs below. Both windows use the same
  // component and cell, and each PackMain reads a table of its own.
  page.root.Add<PackMain>(Shelf<PackItemData, PackCell>(window("Pack", "Note", Caption("Song packs")), 2, 24, till),
                          false);
  BuildExchange(window("Item", "Shuffle", Caption("Box exchange")), till);
  page.root.Add<PackMain>(Shelf<PackItemData, PackCell>(window("Sale", "Tag", Caption("Songs on sale")), 2, 24, till),
                          true);
  page.root.Add<ShopItemMain>(
      Shelf<ShopItemData, ShopItemCell>(window("Icon", "Person", Caption("Profile icons")), 4, 16, till));
}

}  // namespace olvex
