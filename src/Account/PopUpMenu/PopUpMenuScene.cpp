/*
 * Builds the menu's object tree: a veil that holds the drawer, and beside the veil two windows for
 * the settings and My Page. All of them share one `Animator`: `BuildDrawer` defines the "Open" and
 * "Close" clips on it, and each window follows its own pair of triggers. The order matters: the
 * texts and windows come first, then `tPopUpMenu`, which keeps references to them, and last the
 * tap handlers, which need the menu.
 */
#include "Account/PopUpMenu/PopUpMenuScene.h"

#include "Account/MyPage/MyPageScene.h"
#include "Account/Partner/PertnerChara.h"
#include "Common/Ui/Kit.h"
#include "Platform/Window/tBleed.h"

namespace olvex {
namespace {

constexpr Rect kDrawer{1290, 0, 630, 1080};
constexpr Rect kEntries{32, 508, 566, 540};
/// The panels open beside the drawer, which stays within reach.
constexpr Rect kPanel{48, 110, 1194, 860};

Object& BuildDrawer(Object& veil, Shape& dim, Animator& animator) {
  Object& drawer = veil.AddChild("Drawer", kDrawer);
  drawer.order = ui::kWindowOrder + 1;
  drawer.Add<Blocker>();
  // The drawer is held to the window's edge, past the canvas.
  ui::Ground(drawer, Paint::Down({ui::kRaised, ui::kPanel, ui::kPanel}));
  ui::Box(drawer, "Edge", {0, 0, 3, kDrawer.h}, ui::kCyan).object().Add<tBleed>();
  ui::Hexagon(drawer, "Halo", {315, 270}, 430, ui::kInk.WithAlpha(0.35f), ui::kCyan.WithAlpha(0.4f), 3);
  Image& partner = ui::Art(drawer, "Partner", {105, 60, 420, 420});
  partner.object().Add<PertnerChara>(partner);

  // `shown` runs from 0, with the drawer its full width of 630 to the right, to 1, with it in
  // place. At 0.25 it is still 472.5 away.
  const auto pose = [&veil, &dim, &drawer](float shown, bool opening) {
    // Active from the first opening frame, when `shown` is still 0. While closing it stays active
    // until `shown` is back at 0.
    veil.SetActive(opening || shown > 0);
    veil.takesTouches = opening;
    dim.color.a = shown;
    drawer.position.x = kDrawer.w * (1 - shown);
  };
  // Each clip holds its own copy of `pose`, because the local one ends with this function.
  animator.Define({.name = "Open", .pose = [pose](float t) { pose(Ease::OutCubic(t), true); }});
  animator.Define({.name = "Close", .pose = [pose](float t) { pose(1 - Ease::InCubic(t), false); }});
  return drawer;
}

ui::Modal& SidePanel(Object& root, std::string name, const ui::Words& title) {
  ui::Modal& window = ui::Window(root, std::move(name), kPanel.Size(), title);
  // The window is made from a size alone, so its place is set here. It ends at x 1242, 48 short of
  // the drawer.
  window.Panel().rect = kPanel;
  return window;
}

// Slots fill two columns row by row: slot 5 lands in row 2, column 1, both counted from 0. The
// grid holds slots 0 to 9.
Button& Entry(Object& drawer, int slot, std::string name, std::string_view symbol, const ui::Words& words) {
  return ui::LinkButton(drawer, std::move(name), kEntries.Row(slot / 2, 5, 12).Column(slot % 2, 2, 12), symbol, words);
}

void AddSceneEntries(Object& drawer, tPopUpMenu& menu) {
  // Slots 0 and 1 belong to My Page and the settings. The links below take 2 to 9 in the order of
  // their calls and fill the grid, so one more would need another row.
  int slot = 2;
  const auto link = [&](const char* sceneName, const char* symbol, const ui::Words& words) {
    Entry(drawer, slot++, std::string("To") + sceneName, symbol, words)
        .OnTap(menu, &tPopUpMenu::TapSceneChange, sceneName);
  };
  link(SceneName::LaneSetting, "Note", Caption("Lanes"));
  link(SceneName::Tutorial, "Question", Caption("Tutorial"));
  link(SceneName::IconSelect, "Person", Caption("Icon"));
  link(SceneName::AchieveSelect, "Tag", Caption("Titles"));
  link(SceneName::PartnerSelect, "Star", Caption("Partner"));
  link(SceneName::RateList, "Crown", Caption("Rating"));
  link(SceneName::Shop, "Cart", Caption("Shop"));
  link(SceneName::Menu, "Menu", Caption("Main menu"));
}

}  // namespace

tPopUpMenu& BuildPopUpMenu(Object& canvas, tFade& fade) {
  Object& root = canvas.AddChild("PopUpMenu");
  root.order = ui::kWindowOrder;
  Animator& animator = root.Add<Animator>();
  Object& veil = root.AddChild("Veil", kCanvas);
  Shape& dim = ui::Ground(veil, ui::kInk.WithAlpha(0.7f));
  veil.SetActive(false);
  Object& drawer = BuildDrawer(veil, dim, animator);
  // Has no caption yet: `tPopUpMenu::Start` writes it through `myPageTxt`.
  Button& myPageButton = Entry(drawer, 0, "MyPageButton", "Person", {});

  ui::Modal& settings = SidePanel(root, "Settings", Caption("SETTINGS"));
  // These names must match the triggers that `tPopUpMenu` sets, or the window would not react to
  // them.
  settings.Follow(animator, "SettingOpen", "SettingClose");
  const auto row = [&](int index, const char* name, const ui::Words& caption) {
    return ui::Stepper(settings.Body(), name, Rect{20, 10, 1066, 540}.Row(index, 5, 30), caption);
  };
  const auto volume = row(0, "Volume", Caption("Music volume"));
  const auto tapSound = row(1, "TapSound", Caption("Tap sound volume"));
  const auto holdSe = row(2, "HoldSe", Caption("Sound on hold notes"));
  const auto adjust = row(3, "JudgeAdjust", Caption("Timing of notes and judging"));
  const auto delay = row(4, "JudgeDelay", Caption("Timing of judging alone"));
  ui::Label(settings.Body(), "Hint", {20, 590, 1066, 90}, Caption("The lane settings can measure your timing for you."),
            ui::kNote.Wrapped());

  ui::Modal& account = SidePanel(root, "MyPage", Caption("MY PAGE"));
  account.Follow(animator, "MyPageOpen", "MyPageClose");

  auto& menu = root.Add<tPopUpMenu>({
      .animator = animator,
      .fade = fade,
      .myPage = BuildMyPage(root, account.Body()),
      .myPageTxt = ui::LabelOf(myPageButton),
      .volumeTxt = volume.value,
      .tapSoundTxt = tapSound.value,
      .judgeAdjustTxt = adjust.value,
      .judgeDelayTxt = delay.value,
      .holdSeTxt = holdSe.value,
  });
  // My Page is built before the menu exists, so the link back to the menu can only be set now.
  menu.myPage().popUpMenu = &menu;

  // The veil covers the whole canvas, so a tap on it closes the menu. A scale of 1 keeps it from
  // changing size while pressed.
  veil.Add<Button>().OnTap(menu, &tPopUpMenu::MenuOpen).pressedScale = 1;
  // Turns the canvas position into one inside the drawer: 1790 - 1290 = 500.
  ui::GlyphButton(drawer, "CloseMenu", kPopUpMenuButton.Moved(-kDrawer.x, 0), "Close")
      .OnTap(menu, &tPopUpMenu::MenuOpen);
  myPageButton.OnTap(menu, &tPopUpMenu::MenuButtonPush, "MyPage");
  Entry(drawer, 1, "SettingButton", "Gear", Caption("Settings")).OnTap(menu, &tPopUpMenu::MenuButtonPush, "Setting");
  AddSceneEntries(drawer, menu);
  account.AddCloseButton([&menu] { menu.myPage().Close(); });
  settings.AddCloseButton([&menu] { menu.SettingClose(); });
  // The two volumes move by 5 a step. The timing rows below pass only a direction, as their step
  // size is kept in `SettingSteps`.
  volume.OnStep(menu, &tPopUpMenu::VolumeChange, -5, 5);
  tapSound.OnStep(menu, &tPopUpMenu::TapSoundChange, -5, 5);
  adjust.OnStep(menu, &tPopUpMenu::JudgeAdjustChange);
  delay.OnStep(menu, &tPopUpMenu::JudgeDelayChange);
  // The setting has just two states, so both buttons do the same toggle.
  for (Button* button : {&holdSe.down, &holdSe.up}) button->OnTap(menu, &tPopUpMenu::HoldSeChange);
  return menu;
}

}  // namespace olvex
