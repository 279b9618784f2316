#include "Result/ResultScenes.h"

#include "Result/ChartLab/ChartLabResultController.h"
#include "Result/Event/EventResultController.h"
#include "Result/Frame/ResultPage.h"
#include "Result/Medley/MedleyResultController.h"
#include "Result/SinglePlay/GuestResultController.h"
#include "Result/SinglePlay/ResultController.h"

namespace olvex {

void BuildResultScene(Scene& scene) {
  ResultPage layout(scene, Caption("Your play"), ResultPage::Retry::Offered);
  Object& root = layout.page.root;
  if (!MyUserData::cUser().isLogin()) {
    ui::Label(layout.score, "GuestNote", kExLampsPlace, Caption("A guest's score is not saved"), ui::kNote.Right());
    root.Add<GuestResultController>(layout.Frame());
    return;
  }
  const ResultController::Widgets widgets{
      .cBossWindow = root.Add<BossWindow>(GaugeWindow(root, "BossWindow", "VS BOSS")),
      .cMissionWindow = root.Add<MissionWindow>(GaugeWindow(root, "MissionWindow", "EX MISSION")),
      .exCounter = AddExLamps(layout.score, kExLampsPlace, layout.page.fade),
  };
  root.Add<ResultController>(layout.Frame(), widgets);
}

void BuildChartLabResultScene(Scene& scene) {
  ResultPage layout(scene, Caption("Chart lab"), ResultPage::Retry::Offered);
  layout.page.root.Add<ChartLabResultController>(layout.Frame());
}

void BuildEventResultScene(Scene& scene) {
  ResultPage layout(scene, Caption("Event"), ResultPage::Retry::Withheld);
  layout.page.root.Add<EventResultController>(layout.Frame());
}

void BuildMedleyResultScene(Scene& scene) {
  ResultPage layout(scene, Caption("Course"), ResultPage::Retry::Withheld);
  ScoreUpdateTray& tray = AddScoreUpdateTray(layout.page.root);
  layout.page.root.Add<MedleyResultController>(layout.Frame(), tray);
}

}  // namespace olvex
