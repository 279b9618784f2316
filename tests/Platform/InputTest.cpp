/*
 * Feeds raw finger and key events into the input queue and reads back what each frame shows, then
 * checks how a 16:9 canvas is fitted into other window shapes. Events are queued first and become
 * visible with the next BeginFrame, which may spread them over several frames.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "Platform/Window/tAspectCamera.h"
#include "Platform/Window/tBleed.h"

namespace olvex {
namespace {

using enum TouchPhase;

/// The next frame's touches as "ID PHASE X ...", each phase by its first letter.
std::string NextTouches(Input& input) {
  input.BeginFrame();
  std::string text;
  for (const Touch& touch : Input::Touches()) {
    // The letters stand in the order of the enum's values, so the phase serves directly as an
    // index.
    text += fmt::format("{}{}{} ", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)], touch.position.x);
  }
  return text;
}

TEST(Input, TapsWithinOneFrameAreSeenWholeAndHoldNoOtherFingerBack) {
  Input input;
  for (const float x : {1, 2}) {
    input.QueueTouch(50, Began, {x, 0});
    input.QueueTouch(50, Ended, {x, 0});
  }
  input.QueueTouch(60, Began, {9, 0});
  // Finger 50 tapped twice before this frame. A frame shows one phase per finger, so its four
  // events take four frames, while finger 60 begins and moves on time.
  EXPECT_EQ(NextTouches(input), "0B1 1B9 ");
  EXPECT_EQ(NextTouches(input), "0E1 1S9 ");
  input.QueueTouch(60, Moved, {8, 0});
  // The second tap gets ID 0 again, free since the first ended, but is listed after the older
  // touch 1.
  EXPECT_EQ(NextTouches(input), "1M8 0B2 ");
  EXPECT_EQ(NextTouches(input), "1S8 0E2 ");
  input.CancelTouches();
  EXPECT_EQ(NextTouches(input), "1C8 ");
  EXPECT_EQ(NextTouches(input), "");
}

TEST(Input, TenFingersAreTrackedAndAnEleventhIsNot) {
  Input input;
  for (int finger = 0; finger < 11; ++finger) input.QueueTouch(finger, Began, {finger, 0});
  // IDs run from 0 to 9. The eleventh finger gets none and leaves no trace.
  EXPECT_EQ(NextTouches(input), "0B0 1B1 2B2 3B3 4B4 5B5 6B6 7B7 8B8 9B9 ");
}

TEST(Input, HomeRowKeysTouchTheTargetsLeftToRightAndFollowThem) {
  Input input;
  Input::SetKeyTargets(std::array<KeyTarget, 4>{{{7, {400, 0}}, {2, {100, 0}}, {3, {300, 0}}, {5, {200, 0}}}});
  for (const Key key : {Key::A, Key::D, Key::G, Key::Semicolon}) input.QueueKey(key, true);
  // Sorted by x the targets are 100, 200, 300 and 400. A, D and Semicolon take the first, third
  // and fourth, and G touches nothing.
  EXPECT_EQ(NextTouches(input), "0B100 1B300 2B400 ");
  EXPECT_FALSE(Input::PointerDown());

  // Held keys follow their target by its number: 2 moves from 100 to 500, and 3 stays. Target 7 is
  // gone, so its touch ends where it last was, at 400.
  Input::SetKeyTargets(std::array<KeyTarget, 2>{{{2, {500, 0}}, {3, {300, 0}}}});
  input.QueueKey(Key::Semicolon, false);
  EXPECT_EQ(NextTouches(input), "0M500 1S300 2E400 ");
}

TEST(Letterbox, KeepsSixteenToNineAndMapsTouchesOntoTheCanvas) {
  const tAspectCamera letterbox;
  const Rect tall = letterbox.Viewport({1600, 1200});
  EXPECT_EQ(std::tuple(tall.x, tall.y, tall.w, tall.h), std::tuple(0, 150, 1600, 900));
  const Rect wide = letterbox.Viewport({1950, 900});
  EXPECT_EQ(std::tuple(wide.x, wide.y, wide.w, wide.h), std::tuple(175, 0, 1600, 900));
  // The left bar is (1950 - 1600) / 2 = 175 wide and the canvas scale is 1920 / 1600 = 1.2, so x
  // becomes (1775 - 175) * 1.2 = 1920.
  EXPECT_EQ(letterbox.ToCanvas({1775, 450}, {1950, 900}), Vec2(1920, 540));
  const Rect all = letterbox.VisibleArea({1950, 900});
  EXPECT_EQ(glm::round(glm::vec4(all.x, all.y, all.w, all.h)), glm::vec4(-210, 0, 2340, 1080));
}

TEST(Letterbox, CarriesWhatLiesOnTheCanvasEdgesIntoTheBars) {
  const Rect wide{-210, 0, 2340, 1080};
  const Rect tall{0, -180, 1920, 1440};
  struct Case {
    Rect home;
    Rect visible;
    Rect bled;
  };
  // Only a side lying on the canvas edge moves out. The panel from 1290 to 1920 touches the right
  // edge and grows by 210 to 840, while its left side stays.
  for (const auto& [home, visible, bled] : std::initializer_list<Case>{
           {kCanvas, wide, wide},
           {kCanvas, tall, tall},
           {{0, 0, 1920, 112}, wide, {-210, 0, 2340, 112}},
           {{0, 0, 1920, 112}, tall, {0, -180, 1920, 292}},
           {{0, 111, 1920, 2}, tall, {0, 111, 1920, 2}},
           {{1290, 0, 630, 1080}, wide, {1290, 0, 840, 1080}},
           {{400, 300, 800, 400}, wide, {400, 300, 800, 400}},
           {kCanvas, kCanvas, kCanvas},
       }) {
    const Rect got = Bled(home, visible);
    EXPECT_EQ(std::tuple(got.x, got.y, got.w, got.h), std::tuple(bled.x, bled.y, bled.w, bled.h));
  }
}

}  // namespace
}  // namespace olvex
