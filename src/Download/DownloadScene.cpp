/*
 * Lays out the download screen: backdrop, logo and a panel with spinner, hint and progress bar.
 * The bar is built before the controller, which keeps a reference to it and reports each fetched
 * file to it.
 */
#include "Download/DownloadScene.h"

#include "Common/Ui/Kit.h"
#include "Download/DownloadController.h"

namespace olvex {

void BuildDownloadScene(Scene& scene) {
  ui::AddBackdrop(scene);
  ui::Art(scene.Canvas(), "Logo", {510, 190, 900, 328}, "Ui/Logo");

  Object& information = ui::Panel(scene.Canvas(), "Infomation", {300, 640, 1320, 260});
  ui::Spinner(information, "Spinner", {120, 130}, 120);
  ui::Label(information, "Hint", {230, 180, 1030, 40},
            Caption("The songs are fetched once. Charts follow when you first play them."), ui::kNote);
  Object& bar = information.AddChild("ProgressBar", {230, 44, 1030, 120});
  auto& progress = bar.Add<ProglessBar>({
      .commentTxt = ui::Label(bar, "Comment", {0, 0, 1030, 56}, {}, ui::kStrong.Sized(36)),
      .frontBar = ui::Bar(bar, "Bar", {0, 76, 1030, 40}),
  });
  // GaugeGenerate switches the bar on again once the number of files is known.
  bar.SetActive(false);
  information.Add<DownloadController>(progress);
}

}  // namespace olvex
