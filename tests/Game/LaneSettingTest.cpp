/*
 * Drives the lane settings scene by taps on its buttons and by key presses timed to the music, and
 * checks the texts, saved values and camera that result. The stage supplies the frames and the
 * shared music player the clock, so a timed tap first runs the stage until the music is at its
 * moment.
 */
#include <gtest/gtest.h>

#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Game/LaneSetting/tLaneSettingMgr.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Placement.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

class LaneSettingTest : public testing::Test {
 protected:
  void Open() {
    stage.Load("LaneSetting");
    stage.Wait(1);
  }

  void Press(const char* row, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) stage.Tap(PlacementOf(*Scene::Find(row)->Find(button)).ScreenRect().Centre());
  }

  static std::string ValueOf(const char* row) { return Scene::Find(row)->Find("Value")->Get<Text>()->ShownText(); }

  static float MusicTime() { return tBGMPlayer::Instance().GetBgmTime(); }

  // Steps to within 0.1 s, then stalls once so that the music is a frame of 1/160 s short and the
  // next step lands on the time. The music has to be playing already, or the loop does not end.
  void RunTo(float time) {
    while (MusicTime() < time - 0.1f) stage.Step();
    stage.Stall(time - MusicTime() - 1.0f / 160);
  }

  /// Taps the track's note on that half bar.
  void TapNote(int halfBar, float offset) {
    RunTo(static_cast<float>(halfBar * 8 * tLaneSettingOffsetPreview::BGM_TAP_TIMING) + offset);
    Input::Instance().QueueKey(Key::J, true);
    Input::Instance().QueueKey(Key::J, false);
    stage.Step(3);
  }

  test::Stage stage{{{"Menu", [](Scene&) {}}, {"LaneSetting", BuildLaneSettingScene}}};
};

TEST_F(LaneSettingTest, StepsReachTheEndsOfTheirRangesAndMoveThePreview) {
  Open();
  Press("Speed", "Down", 5);
  EXPECT_EQ(ValueOf("Speed"), "1.0");
  stage.Tap("Tab 1");
  Press("StageWidth", "Down", 14);
  EXPECT_EQ(ValueOf("StageWidth"), "0.40");
  Press("StageWidth", "Up", 14);
  EXPECT_EQ(ySaveData::LoadStageWidth(), 1);
  Press("Camera", "CameraUp", 5);
  Press("Tilt", "TiltDown");
  EXPECT_FLOAT_EQ(stage.scene().MainCamera().object().position.y, 0.3f);
  EXPECT_EQ(stage.scene().MainCamera().object().rotation.x, -25);

  stage.Tap("Menu");
  stage.Wait(0.3);
  EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(LaneSettingTest, CalibrationJoinsTheMusicAndShowsTheDelayThatWouldCentreTheTaps) {
  tBGMPlayer::Instance().TitleMusicPlay();
  RunTo(12);
  Open();
  TapNote(20, 0.05f);
  // A second counts as 14 units and early is positive: 0.05 s late gives -0.70, 0.03 s early gives
  // 0.42, and their mean is -0.14.
  EXPECT_EQ(ValueOf("LastOffset"), "-0.70");
  TapNote(22, -0.03f);
  EXPECT_EQ(ValueOf("LastOffset"), "0.42");
  EXPECT_EQ(ValueOf("MeanOffset"), "-0.14");

  Press("JudgeDelay", "Down", 14);
  for (int note = 26; note < 36; ++note) TapNote(note, 0.05f);
  // Were the two earlier taps still counted at their old values, the mean of twelve would read
  // -0.02.
  EXPECT_EQ(ValueOf("MeanOffset"), "0.00");
}

}  // namespace
}  // namespace olvex
