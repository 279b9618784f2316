/*
 * Builds small scenes on a test stage, draws them and compares single pixels, batch counts or
 * picture names with what the layout should give. Points are in canvas units of 1920 by 1080,
 * whatever the size of the window. Solid colours are used so that one pixel tells which object
 * lies on top and how it was blended.
 */
#include <gtest/gtest.h>

#include "Platform/Draw/DrawList.h"
#include "Platform/Draw/Image.h"
#include "Platform/Draw/Shape.h"
#include "Platform/Draw/VideoPlayer.h"
#include "Platform/Text/Text.h"
#include "Platform/Window/Screen.h"
#include "Platform/Window/tBleed.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

using test::PixelAt;

class Drawing : public testing::Test {
 protected:
  static Shape& Box(Object& parent, Rect rect, std::uint32_t rgb) {
    return parent.AddChild("Box", rect).Add<Shape>(ShapeStyle{.fill = Color::Hex(rgb)});
  }

  /// A grey picture from its rows of levels.
  static Sprite Grey(glm::ivec2 size, const std::vector<std::uint8_t>& levels) {
    Bitmap bitmap{size};
    // Each level fills red, green and blue, with full opacity. The picture then goes through PNG,
    // as the loader takes encoded bytes.
    for (const std::uint8_t level : levels) bitmap.pixels.insert(bitmap.pixels.end(), {level, level, level, 255});
    return Pictures::FromBytes("Grey", bitmap.EncodePng());
  }

  test::Stage stage;
};

TEST_F(Drawing, OrderOpacityAndClippingComeDownTheTree) {
  Box(stage.Canvas(), kCanvas, 0x0000ff).object().order = -1;
  Box(stage.scene().World(), {0, 0, 4, 4}, 0x00ff00);
  Object& group = stage.Canvas().AddChild("Group", Rect{0, 0, 960, 1080});
  group.clips = true;
  group.alpha = 0.2f;
  Box(group, kCanvas, 0xff0000);

  const Bitmap shot = stage.Shot();
  // The group's alpha reaches its child: 0.2 * 255 = 0x33 of red over 0.8 * 255 = 0xcc of what
  // lies below. At x 1000 the red has been clipped at 960, and at 1800 the blue of order -1 shows
  // where the world's green ends.
  EXPECT_EQ(PixelAt(shot, {100, 540}), 0x3300cc);
  EXPECT_EQ(PixelAt(shot, {900, 540}), 0x33cc00);
  EXPECT_EQ(PixelAt(shot, {1000, 540}), 0x00ff00);
  EXPECT_EQ(PixelAt(shot, {1800, 540}), 0x0000ff);
}

TEST_F(Drawing, FillsShowTheirShareOfEachQuarter) {
  Shape& box = Box(stage.Canvas(), kCanvas, 0xffffff);
  // The quarters clockwise from the top right.
  const std::array<Vec2, 4> quarters{{{1500, 200}, {1500, 880}, {420, 880}, {420, 200}}};
  // The marks follow the quarters from the top right clockwise, so the left half reads "..##".
  const std::tuple<FillMethod, float, const char*> cases[] = {
      {FillMethod::FromLeft, 0.5f, "..##"},   {FillMethod::FromRight, 0.5f, "##.."},
      {FillMethod::FromTop, 0.5f, "#..#"},    {FillMethod::FromBottom, 0.5f, ".##."},
      {FillMethod::Clockwise, 0.25f, "#..."}, {FillMethod::Clockwise, 0.75f, "###."},
  };
  for (const auto& [method, amount, expected] : cases) {
    box.fillMethod = method;
    box.fillAmount = amount;
    const Bitmap shot = stage.Shot();
    std::string seen;
    for (const Vec2 point : quarters) seen += PixelAt(shot, point) == 0xffffff ? '#' : '.';
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(Drawing, SpriteMasksReachOnlyTheOrdersInTheirRange) {
  SpriteMask& mask = stage.Canvas().AddChild("Mask", Rect{0, 0, 960, 1080}).Add<SpriteMask>();
  // The range leaves out its back order and includes its front order. The mask covers the left
  // half, so the order 1 stripes show on the left and on the right. The last stripe, of order 0,
  // is not reached and, being visible only inside a mask, shows nowhere.
  mask.backOrder = 0;
  mask.frontOrder = 1;
  const auto stripe = [&](int row, int order, Masking masking) {
    Shape& box = Box(stage.Canvas(), kCanvas.Row(row, 3), 0xffffff);
    box.object().order = order;
    box.masking = masking;
  };
  stripe(0, 1, Masking::VisibleInside);
  stripe(1, 1, Masking::VisibleOutside);
  stripe(2, 0, Masking::VisibleInside);

  const Bitmap shot = stage.Shot();
  std::string seen;
  for (const float y : {180, 540, 900}) {
    for (const float x : {400, 1400}) seen += PixelAt(shot, {x, y}) == 0xffffff ? '#' : '.';
  }
  EXPECT_EQ(seen, "#..#..");
}

TEST_F(Drawing, NineSlicesKeepTheirBorder) {
  Image& panel = stage.Canvas().AddChild("Panel").Add<Image>(Grey({6, 1}, {255, 255, 64, 64, 255, 255}));
  panel.border = {2, 0};
  // The border of 2 pixels becomes 2 * 30 = 60 units wide, so x 30 is white and x 600 lies in the
  // grey middle. Plain stretching would make each pixel 320 wide and leave x 600 white.
  panel.borderScale = 30;
  const Bitmap shot = stage.Shot();
  EXPECT_EQ(PixelAt(shot, {30, 540}), 0xffffff);
  EXPECT_EQ(PixelAt(shot, {600, 540}), 0x404040);
}

TEST_F(Drawing, EachGlitchDisturbsThePictureAndALowerResolutionKeepsIt) {
  stage.Canvas().AddChild("Art").Add<Image>("Menu/FreePlay");
  Box(stage.Canvas(), {0, 0, 400, 400}, 0xff0000);
  const Bitmap plain = stage.Shot();
  for (const Glitch glitch : {Glitch{.frame = 1}, Glitch{.pixel = 1}, Glitch{.chromatic = 1}}) {
    stage.scene().MainCamera().glitch = glitch;
    EXPECT_NE(stage.Shot().pixels, plain.pixels);
  }
  stage.scene().MainCamera().glitch = {};
  Screen::SetResolution({320, 180});
  const Bitmap coarse = stage.Shot();
  EXPECT_NE(coarse.pixels, plain.pixels);
  // A window of a sixth of the size draws other pixels, but the square stays in its place on the
  // canvas.
  EXPECT_EQ(PixelAt(coarse, {200, 200}), 0xff0000);
}

TEST_F(Drawing, ShapesSmallPicturesAndTextShareOneDrawCall) {
  for (int row = 0; row < 10; ++row) {
    Object& cell = Box(stage.Canvas(), kCanvas.Row(row, 10), 0x222222).object();
    cell.AddChild("Icon", Rect{0, 0, 96, 96}).Add<Image>("Ui/Glyph/Star");
    cell.AddChild("Text").Add<Text>(TextStyle{}, "Olvex 星 " + std::to_string(row));
  }
  // Ten rows of three kinds still make one batch; a second one would mean that some kind needs a
  // draw state of its own.
  EXPECT_EQ(Screen::Instance().Compose().batches.size(), 1);
}

TEST_F(Drawing, AClipRunsAndLoops) {
  VideoPlayer& video = stage.Canvas().AddChild("Video").Add<VideoPlayer>();
  video.Play("Tutorial/1");
  stage.Wait(1.04);
  // Picture 012 after 1.04 s fits twelve pictures a second. After 4.04 s the clip is back at its
  // first picture.
  EXPECT_EQ(video.SpriteName(), "Tutorial/1/012");
  stage.Wait(3);
  EXPECT_EQ(video.SpriteName(), "Tutorial/1/000");
}

TEST_F(Drawing, MissingEscapingAndDamagedPicturesAreNull) {
  EXPECT_FALSE(Pictures::Load("Ui/Nothing"));
  // The path climbs out and back into the same folder and is refused all the same.
  EXPECT_FALSE(Pictures::Load("../app/Ui/Logo"));
  EXPECT_FALSE(Pictures::FromBytes("Page", "<html>not found</html>"));
}

TEST(Bleeding, WhatLiesOnTheCanvasEdgesGoesOnIntoTheBarsAndTheRestIsCut) {
  test::Stage stage({}, {780, 360});
  const auto box = [](Object& parent, std::string name, Rect rect, std::uint32_t rgb) -> Object& {
    Object& object = parent.AddChild(std::move(name), rect);
    object.Add<Shape>(ShapeStyle{.fill = Color::Hex(rgb)});
    return object;
  };
  box(stage.Canvas(), "Back", kCanvas, 0xff0000).Add<tBleed>();
  box(stage.Canvas(), "Band", {0, 0, 1920, 200}, 0x00ff00);
  // Halfway out, as a drawer is while it slides.
  Object& drawer = stage.Canvas().AddChild("Drawer", {1290, 0, 630, 1080});
  // The drawer now begins at 1290 + 300 = 1590 units, which is 1590 / 3 + 70 = 600 in window
  // pixels. So x 560 still shows the red back, and x 770, in the right bar, the panel's blue.
  drawer.position.x = 300;
  box(drawer, "Panel", drawer.Area(), 0x0000ff).Add<tBleed>();
  stage.Step();
  const Bitmap shot = stage.Shot();
  // In window pixels: the canvas is 640 wide between bars of 70.
  const auto at = [&shot](float x, float y) { return PixelAt(shot, Vec2(x / 780, y / 360) * kCanvas.Size()); };
  EXPECT_EQ(at(20, 300), 0xff0000);
  // The green band touches the same edge but has no tBleed, so it is cut there and the red back
  // shows in the bar.
  EXPECT_EQ(at(20, 30), 0xff0000);
  EXPECT_EQ(at(100, 30), 0x00ff00);
  EXPECT_EQ(at(770, 300), 0x0000ff);
  EXPECT_EQ(at(560, 300), 0xff0000);
}

}  // namespace
}  // namespace olvex
