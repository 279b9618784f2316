/*
 * Lays out the tutorial page: a video at the left, the lesson's text at the right, and buttons
 * that turn the pages or open a window of web guides. TutorialScripts is handed the video player
 * and the labels, which have no text yet, and the page buttons call it. The guide window is worked
 * by a separate tTutorialMenu.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Account/Tutorial/TutorialScripts.h"
#include "Common/System/tTutorialMenu.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

void AddWebGuides(Object& root) {
  ui::Modal& window = ui::Window(root, "Guides", {900, 520}, Caption("GUIDES ON THE WEB"));
  // The menu sits on root and not in the window, as the button that opens the window is outside it
  // too.
  auto& menu = root.Add<tTutorialMenu>(window.object());
  // Rows count from 0 and names from 1, so row 0 is "Guide 1". The body is divided by three, and a
  // fourth guide needs a new count here.
  const auto link = [&](int row, const ui::Words& words) -> Button& {
    return ui::LinkButton(window.Body(), fmt::format("Guide {}", row + 1), window.Body().Area().Row(row, 3, 16),
                          "Globe", words);
  };
  link(0, Caption("The notes")).OnTap(menu, &tTutorialMenu::TutorialLink1);
  link(1, Caption("Scores and unlocks")).OnTap(menu, &tTutorialMenu::TutorialLink2);
  link(2, Caption("Speed and timing")).OnTap(menu, &tTutorialMenu::TutorialLink3);
  // The capture by reference holds after this function returns, because the menu is a component of
  // root.
  window.AddCloseButton([&menu] { menu.Close(); });
  ui::LinkButton(root, "GuidesButton", {64, 932, 460, 104}, "Globe", Caption("GUIDES ON THE WEB"))
      .OnTap(menu, &tTutorialMenu::Open);
}

}  // namespace

void BuildTutorialScene(Scene& scene) {
  ui::Page page(scene, "TUTORIAL", Caption("How to play"));
  page.BackTo(SceneName::Menu);
  AddProfileHeader(page);

  Object& screen = ui::Panel(page.root, "Screen", {64, 160, 1300, 744});
  Object& notes = ui::Panel(page.root, "Lesson", {1396, 160, 460, 744});
  // Parts the heading, which ends at 80 + 70 = 150, from the text that starts at 200.
  ui::Rule(notes, {36, 170, 388});
  auto& tutorial = page.root.Add<TutorialScripts>({
      .videoPlayer = screen.AddChild("Video", screen.Area().Inset(24)).Add<VideoPlayer>(),
      .heading = ui::Label(notes, "LessonHeading", {36, 80, 388, 70}, {}, ui::kHeading.Painted(ui::kCyan)),
      .caption = ui::Label(notes, "LessonText", {36, 200, 388, 510}, {}, ui::kBody.Sized(30).Wrapped().FromTop()),
      .pageNumber = ui::Label(notes, "PageNumber", {36, 40, 388, 36}, {}, ui::kEyebrow.Sized(26)),
  });
  // Both page buttons share one handler, and the flag tells them apart: false for the previous
  // page, true for the next.
  ui::TextButton(page.root, "Previous", {1024, 932, 340, 104}, Caption("PREVIOUS"))
      .OnTap(tutorial, &TutorialScripts::PageChange, false);
  ui::PrimaryButton(page.root, "Next", ui::kPrimaryAction, "NEXT").OnTap(tutorial, &TutorialScripts::PageChange, true);
  AddWebGuides(page.root);
}

}  // namespace olvex
