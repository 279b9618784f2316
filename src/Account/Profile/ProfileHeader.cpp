/*
 * Builds the profile strip in a page's header and, for pages that offer it, the pop-up menu with
 * the button that opens it. Both public functions go through one helper, so their strips differ
 * only in where the right edge lies. The widgets belong to the page, and callers get references to
 * them.
 */
#include "Account/Profile/ProfileHeader.h"

#include "Account/Achieve/tAchieveList.h"
#include "Account/PopUpMenu/PopUpMenuScene.h"

namespace olvex {
namespace {

tUserTab& AddStrip(ui::Page& page, float right) {
  constexpr float kWidth = 690;
  Object& strip = ui::Panel(page.header, "UserTab", {right - kWidth, 12, kWidth, 88});
  ui::Label(strip, "RatingCaption", {520, 10, 146, 26}, "RATING", ui::kEyebrow.Sized(20).Right());
  strip.Add<tAchieveList>();
  return strip.Add<tUserTab>({
      .userName = ui::Label(strip, "UserName", {116, 6, 320, 38}, {}, ui::kStrong.Sized(28)),
      .rating = ui::Label(strip, "Rating", {526, 32, 140, 48}, {}, ui::kNumber.Sized(38).Right()),
      .userIcon = ui::Art(strip, "UserIcon", {30, 13, 62, 62}),
      .title = TitlePlate(strip, "UserTitle", {114, 46, 322, 34}),
      .emblem = DanEmblem(strip, "Emblem", {442, 5, 78, 78}),
  });
}

}  // namespace

tUserTab& AddUserTab(ui::Page& page) { return AddStrip(page, 1888); }

ProfileHeader AddProfileHeader(ui::Page& page) {
  // The edge lies 116 units further left than in AddUserTab, at the side where the menu button
  // goes.
  tUserTab& strip = AddStrip(page, 1772);
  tPopUpMenu& menu = BuildPopUpMenu(*page.root.Parent(), page.fade);
  ui::GlyphButton(page.header, "MenuButton", kPopUpMenuButton, "Menu").OnTap(menu, &tPopUpMenu::MenuOpen);
  return {strip, menu, menu.myPage()};
}

}  // namespace olvex
