/*
 * Sets up the frame of a screen: backdrop, root, header with its back button and titles, and the
 * fade. A screen puts its own pieces on `root` and calls BackTo to give the back button its
 * target. Scene changes from that button go through the page's fade.
 */
#include "Common/Ui/Page.h"

#include "Common/System/SceneName.h"
#include "Common/System/tBackMenu.h"
#include "Platform/Window/tBleed.h"

namespace olvex::ui {
namespace {

Object& Header(Scene& scene) {
  Object& header = scene.Canvas().AddChild("Header", {0, 0, kCanvas.w, 112});
  Ground(header, kInk.WithAlpha(0.86f));
  Rule(header, {0, 111, kCanvas.w}).object().Add<tBleed>();
  return header;
}

}  // namespace

void Backdrop::ShowDimmed(std::string_view path) const {
  constexpr Color kDimmed{0.24f, 0.2f, 0.34f};
  image.SetSprite(path.empty() ? "Ui/Background" : path);
  image.color = path.empty() ? kWhite : kDimmed;
}

Backdrop AddBackdrop(Scene& scene, std::string_view path) {
  scene.MainCamera().background = kInk;
  Image& image = Art(scene.Canvas(), "Background", kCanvas, path, Fit::Cover);
  image.object().order = kBackdropOrder;
  image.blend = Blend::Opaque;
  image.object().Add<tBleed>();
  return {image};
}

// Members are built in the order of their declaration, and `back` and `title` need `header` to
// exist before them.
Page::Page(Scene& scene, const Words& heading, const Words& caption)
    : backdrop(AddBackdrop(scene)),
      root(scene.Canvas().AddChild("Page")),
      header(Header(scene)),
      back(GlyphButton(header, "Back", {32, 20, 98, 72}, "Back")),
      title(Label(header, "Heading", {158, 22, 900, 52}, heading, kHeading.Sized(42).Spaced(0.08f))),
      fade(AddFade(scene)) {
  Label(header, "Caption", {160, 72, 900, 30}, caption, kStrong.Sized(22).Painted(kQuiet));
}

Page& Page::BackTo(std::string_view sceneName) {
  if (sceneName == SceneName::Menu) {
    back.OnTap(back.object().Add<tBackMenu>(fade), &tBackMenu::ButtonPush);
  } else {
    // The tap comes after this call has returned, so the handler keeps a string of its own instead
    // of the caller's view.
    back.OnTap(fade, &tFade::SceneChange, std::string(sceneName));
  }
  return *this;
}

}  // namespace olvex::ui
