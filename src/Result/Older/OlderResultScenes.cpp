/*
 * Lays out the four older result scenes: song, chart lab, event and course. Each builder makes an
 * `OlderPage`, adds its screen component and then wires the buttons. In the first three scenes a
 * `ResultInput` takes the controls, some through direct calls and some through hit areas that it
 * knows by name. The course scene has no `ResultInput` and sends its buttons to the screen itself.
 */
#include "Result/Older/ChartLabResultManager.h"
#include "Result/Older/EventResult.h"
#include "Result/Older/ResultInput.h"
#include "Result/Older/tMedleyResult.h"
#include "Result/Older/tResultManager.h"
#include "Result/ResultScenes.h"

namespace olvex {
namespace {

struct OlderPage : ResultPage {
  OlderPage(Scene& scene, const ui::Words& caption, Retry retry)
      : ResultPage(scene, caption, retry, SelectToGameDatas::Playmode) {}

  // Puts a screen on the page with the shared parts, followed by whatever widgets it alone needs.
  // Each call adds another spinner and another tap on the copy button, so a page takes one screen.
  template <class Screen, class... Widgets>
  Screen& AddScreen(Widgets... widgets) {
    const OlderResult::Refs refs{.backGround = page.backdrop,
                                 .song = song,
                                 .window = window,
                                 .loadingObj = ui::Spinner(panels, "Saving", {1210, 984}, 80),
                                 .clipboadObj = clipboard,
                                 .resultAnim = animator};
    auto& screen = page.root.Add<Screen>(refs, widgets...);
    copyButton.OnTap(screen, &OlderResult::Clipboad);
    return screen;
  }

  // Takes the screen as an argument because a tap may be passed on to it, so the screen has to be
  // added first.
  ResultInput& AddInput(OlderResult& screen) {
    return page.root.Add<ResultInput>({.screen = screen, .sceneChangeCamera = camera, .fade = page.fade});
  }

  // The base class is built before this member, so `page.root` is ready here.
  SceneChangeCamera& camera = page.root.Add<SceneChangeCamera>(false);
};

/// Hands a button over to `ResultInput`, which goes by its name.
void HitArea(Button& button, std::string name) { ui::HitArea(button).name = std::move(name); }

}  // namespace

void BuildOlderResultScene(Scene& scene) {
  // Retry has to be offered here, as the code below dereferences its button. The event and course
  // scenes withhold it and do not touch it.
  OlderPage layout(scene, Caption("Your play"), ResultPage::Retry::Offered);
  ResultInput& input = layout.AddInput(layout.AddScreen<tResultManager>(tResultManager::Widgets{
      .bossObj = GaugeWindow(layout.page.root, "BossWindow", "VS BOSS"),
      .exCounter = AddExLamps(layout.score, kExLampsPlace, layout.page.fade),
      .retryObj = layout.retryButton->object(),
  }));
  layout.page.back.OnTap(input, &ResultInput::HomeButtonPush);
  // Retry is called directly here, and the chart-lab scene reaches the same game scene through the
  // name "Retry".
  layout.retryButton->OnTap(input, &ResultInput::RetryButtonPush);
  // These names must match the ones in `ResultInput::Activate` letter for letter; a tap on an
  // unknown name does nothing.
  HitArea(layout.shareButton, "Tweet");
  HitArea(layout.nextButton, "Home");
}

void BuildOlderChartLabResultScene(Scene& scene) {
  OlderPage layout(scene, Caption("Chart lab"), ResultPage::Retry::Offered);
  ResultInput& input = layout.AddInput(layout.AddScreen<ChartLabResultManager>());
  layout.page.back.OnTap(input, &ResultInput::HomeButtonPush);
  // The leading "c" matters: it shares the text of this screen, which names the lab chart, where
  // "Tweet" and "eTweet" go to `tShare::Tweet`.
  HitArea(layout.shareButton, "cTweet");
  HitArea(*layout.retryButton, "Retry");
  // In spite of its name this exit loads the song select.
  HitArea(layout.nextButton, "ChartLab");
}

void BuildOlderEventResultScene(Scene& scene) {
  OlderPage layout(scene, Caption("Event"), ResultPage::Retry::Withheld);
  ResultInput& input = layout.AddInput(layout.AddScreen<EventResult>());
  // Both ways out of this scene lead to the event: back through the fade, and next by name with a
  // direct load.
  layout.page.back.OnTap(input, &ResultInput::EventButtonPush);
  HitArea(layout.shareButton, "eTweet");
  HitArea(layout.nextButton, "Event");
}

void BuildOlderMedleyResultScene(Scene& scene) {
  OlderPage layout(scene, Caption("Course"), ResultPage::Retry::Withheld);
  // This screen never opens the score, so a panel of its own stands in for both of the window's.
  for (const char* name : {"ScorePanel", "JudgePanel"}) layout.panels.Find(name)->SetActive(false);
  // Filled from the screen's own `Widgets`, as the shared result window has no open panel here.
  Object& timing = ui::Panel(layout.panels, "TimingPanel", {64, 354, 1792, 546});
  ui::Label(timing, "Heading", {0, 110, timing.rect.w, 100}, Caption("COURSE FINISHED"),
            ui::kHeading.Sized(72).Centred());
  auto& screen = layout.AddScreen<tMedleyResult>(tMedleyResult::Widgets{
      .fastTxt = ui::Stat(timing, "Fast", {536, 300, 280, 90}, "FAST", ui::kNumber.Sized(64).Painted(ui::kBlue)),
      .lateTxt = ui::Stat(timing, "Late", {976, 300, 280, 90}, "LATE", ui::kNumber.Sized(64).Painted(ui::kMagenta)),
      .sceneChangeCamera = layout.camera,
  });
  // Captures the screen, which lives on in the scene, and not `layout`, which ends with this
  // function.
  layout.shareButton.OnTap([&screen] { screen.StartTask(tShare::TweetMedley()); });
  // Back and next do the same, so the choice of the scene to return to stays in one method.
  layout.page.back.OnTap(screen, &tMedleyResult::MedleySelectBack);
  layout.nextButton.OnTap(screen, &tMedleyResult::MedleySelectBack);
}

}  // namespace olvex
