/*
 * Checks that title music and song previews start, carry on and replace one another, by reading
 * the player's clock. Sheets load while the stage steps, so a test waits for the sheet before it
 * measures time.
 */
#include <gtest/gtest.h>

#include "Common/File/SongDataFileManager.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/tMusicPlayer.h"
#include "Common/System/ySaveData.h"
#include "Platform/Audio/CueSheets.h"
#include "Platform/Device/Files.h"
#include "Support/Stage.h"
#include "Support/TestSounds.h"

namespace olvex {
namespace {

class MusicTest : public testing::Test {
 protected:
  void AwaitSheet(std::string_view name) {
    while (CueSheets::IsLoading(name)) stage.Step();
  }

  test::Stage stage{{{"Other", [](Scene&) {}}}};
};

TEST_F(MusicTest, TheTitleMusicPlaysOnAcrossScenesUntilItIsStopped) {
  ySaveData::SaveJudgeControlValue(1.4f);
  tBGMPlayer::Instance().TitleMusicPlayFrist();
  AwaitSheet(kTitleMusic);
  // Playback starts at 2.6, and two waited seconds give 4.6. A restart in the new scene would show
  // only 3.6; after a stop the music does begin at 2.6 again.
  stage.Wait(1);
  stage.Load("Other");
  tBGMPlayer::Instance().TitleMusicPlay();
  stage.Wait(1);
  EXPECT_NEAR(tBGMPlayer::Instance().GetBgmTime(), 2.5 + 2 + 0.1, 0.04);

  tBGMPlayer::Instance().MusicStop();
  tBGMPlayer::Instance().TitleMusicPlay();
  EXPECT_NEAR(tBGMPlayer::Instance().GetBgmTime(), 2.6, 1e-5);
}

TEST_F(MusicTest, APreviewReplacesTheOneBefore) {
  for (const int id : {1, 2}) {
    Files::Write(SongDataFileManager::SongFilePath(id),
                 test::MakeCueSheet(std::to_string(id), 2, [](double) { return 0; }));
  }
  ySaveData::SaveVolume(50);
  auto& preview = stage.Canvas().AddChild("MusicPlayer").Add<tMusicPlayer>();
  // The second call comes before the first sheet has been waited for, and sheet 1 must still not
  // remain loaded.
  preview.MusicPlay("1", 0);
  preview.MusicPlay("2", 1);
  AwaitSheet("2");
  stage.Wait(0.5);
  EXPECT_FALSE(CueSheets::Has("1"));
  EXPECT_NEAR(preview.Player().Time(), 1.5, 0.02);
  // The saved volume of 50 reaches the player as 0.45, not 0.5.
  EXPECT_FLOAT_EQ(preview.Player().Volume(), 0.45f);

  // No file was written for song 3, so nothing plays, and the preview of song 2 has ended too.
  preview.MusicPlay("3", 0);
  EXPECT_NE(preview.Player().GetStatus(), AudioPlayer::Status::Playing);
}

}  // namespace
}  // namespace olvex
