/*
 * Shows and hides one dimmed, tap-blocking overlay with a spinner, built on the first `Show` and
 * merely switched on and off after that.
 */
#include "Common/System/NowLoding.h"

#include "Common/Ui/Modal.h"

namespace olvex {
namespace {

constexpr const char* NAME_CANVAS_LOADING = "Canvas - Loading";

Ref<Object> canvas;

Object& BuildOverlay() {
  Object& root = ui::TapBlocker(Scene::Instance().Canvas(), NAME_CANVAS_LOADING);
  root.order = ui::kLoadingOrder;
  root.Add<Shape>(ShapeStyle{.fill = ui::kInk.WithAlpha(0.55f)});
  Object& plate = ui::Panel(root, "Plate", kCanvas.Centred(460, 140));
  ui::Spinner(plate, "Spinner", {84, 70}, 80);
  ui::Label(plate, "Text", {150, 0, 290, 140}, "NOW LOADING", ui::kHeading.Sized(32));
  return root;
}

}  // namespace

void NowLoding::Show() {
  // Builds again whenever the reference is empty, so a screen need not prepare anything. `Hide`
  // before any `Show` does nothing.
  if (!canvas) canvas = &BuildOverlay();
  canvas->SetActive(true);
}

void NowLoding::Hide() {
  if (canvas) canvas->SetActive(false);
}

}  // namespace olvex
