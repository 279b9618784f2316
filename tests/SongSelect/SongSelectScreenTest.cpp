/*
 * Drives the song select scene through its real objects and checks what a player would hear and
 * see. The fixture puts the songs and their audio in place, loads the scene and lets the preview
 * of the first song begin. Tests then select rows or touch the screen, let time pass with
 * `Listen`, and read the state of the player and the widgets. Expected playback times are a song's
 * preview start plus the seconds listened.
 */
#include <gtest/gtest.h>

#include "Account/MyPage/tAdmobReward.h"
#include "Account/User/MyUserData.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/Ui/Modal.h"
#include "Platform/Device/Files.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Placement.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"
#include "Support/Folders.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

/// A guest's song select over two songs and the secret one, with the shipped audio.
class SongSelectScreen : public testing::Test {
 protected:
  SongSelectScreen() {
    Grobal::Instance().cSongsInfoMgr.SetSongs({Song(1, 10), Song(2, 30), Song(227, 5)});
    // Audio 116 belongs to no listed song: it is what the secret song 227 plays. A shipped file
    // that cannot be read is written as an empty one.
    for (const int id : {1, 2, 116}) {
      const auto file = SongDataFileManager::SongFilePath(id);
      const auto shipped = test::BuildFolder() / "content/server/blobs/songdatas" / file.filename();
      Files::Write(file, Files::Read(shipped).value_or(""));
    }
    // Saved before the scene loads, so that the choice is already there when it starts.
    Ssv3PlayerPlefs::SaveGeneID(1);
    stage.Load("SongSelect");
    Listen(1.2);
  }

  /// Lets time pass, but not while a song is being read on another thread.
  void Listen(double seconds) {
    // Without the inner wait, the playback times that the tests expect would depend on how fast
    // the other thread reads.
    for (const double end = Time::Now() + seconds; Time::Now() < end; stage.Step()) {
      while (Preview().GetStatus() == AudioPlayer::Status::Prep) stage.Stall(0);
    }
  }

  static SongsInfo Song(int id, float previewStart) {
    return {.songName = "FirstLight",
            .songPlayer = id == 227 ? 0 : 1,
            .diffLevel = {30, 70, 110, 130},
            .startPreviewTime = previewStart,
            .songId = id,
            .isFreePlaySong = true,
            .existsChart = {true, true, true, true},
            .isRelease = true};
  }

  static const SongBrowser& Browser() {
    return Scene::Find<tSongSelectManager>(tSongSelectManager::kObjectName)->browser();
  }
  static const AudioPlayer& Preview() { return Browser().musicPlayer.Player(); }

  test::Stage stage{{{"SongSelect", BuildSongSelectScene}}};
};

TEST_F(SongSelectScreen, ThePreviewFollowsTheSelectionFadesAndLoops) {
  EXPECT_EQ(Preview().GetStatus(), AudioPlayer::Status::Playing);
  // The preview of song 1 starts at 10 and the fixture has listened for 1.2 seconds.
  EXPECT_NEAR(Preview().Time(), 11.2, 0.3);
  const float full = Preview().Volume();

  Browser().scrollView.SelectCell(1);
  Listen(0.5);
  EXPECT_EQ(tMusicPlayer::backSongName, "2");
  // Half a second into the fade-in the volume is at half.
  EXPECT_NEAR(Preview().Volume(), full / 2, 0.1);
  Listen(20);
  // 20.5 seconds after the start at 30, the fade-out is halfway through.
  EXPECT_NEAR(Preview().Time(), 50.5, 0.3);
  EXPECT_NEAR(Preview().Volume(), full / 2, 0.1);
  Listen(2);
  // 22.5 seconds have passed and the preview is 1.5 seconds into its second round, so one round
  // lasts 21 seconds.
  EXPECT_NEAR(Preview().Time(), 31.5, 0.3);

  tAdmobReward::adView = true;
  stage.Step();
  EXPECT_EQ(Preview().Volume(), 0);
}

TEST_F(SongSelectScreen, TheHiddenSongGivesNothingAway) {
  Browser().scrollView.SelectCell(2);
  Listen(1);
  EXPECT_EQ(tMusicPlayer::backSongName, "116");
  // The song's own preview start is 5, which would give 6 after one second. The start must come
  // from elsewhere as well as the audio.
  EXPECT_NEAR(Preview().Time(), 83, 0.3);
  EXPECT_EQ(Browser().details.jacket().SpriteName(), "SongDatas/Secret/Jacket");
  EXPECT_EQ(Browser().backGround.image.SpriteName(), "SongDatas/Secret/Jacket");
}

TEST_F(SongSelectScreen, RedrawingTheFoldersLeavesTheSongListAlone) {
  Browser().scrollView.SelectCell(1);
  Listen(0.1);
  // Read soon after the selection, so a redraw that resets the scrolling or rebuilds the rows
  // shows as a changed position or a new address.
  const float position = Browser().scrollView.scroller().Position();
  const ItemData* rows = Browser().scrollView.Items().data();
  Browser().geneScrollView.Refresh();
  EXPECT_EQ(Browser().scrollView.scroller().Position(), position);
  EXPECT_EQ(Browser().scrollView.Items().data(), rows);
}

TEST_F(SongSelectScreen, TheFolderAverageHasNoLeadingOrLoneZero) {
  const std::pair<std::optional<int>, const char*> cases[] = {{{}, ""}, {5'000, ".5"}, {995'000, "99.5"}};
  for (const auto& [score, average] : cases) {
    UserDataTable records;
    // All difficulties and songs get the same score, so the average equals it whichever charts the
    // folder counts: 5,000 is shown as ".5". Without a score each record holds an empty array.
    for (const Difficulty eDiff : {Difficulty::Normal, Difficulty::Hard, Difficulty::Master, Difficulty::Insanity}) {
      nlohmann::json charts = nlohmann::json::array();
      for (const int id : {1, 2, 227}) {
        if (score) charts.push_back({{"SongID", id}, {"Score", *score}, {"Medal", 1}});
      }
      records[SongPlayDataManager::GetPlayFabDataKey(SongPlayMode::Regular, eDiff)].Value = charts.dump();
    }
    MyUserData::cUser().cSongPlayDataMgr.SetPlayFabUserData(records);
    // The scene is loaded again so that the folders are drawn from the new records.
    stage.Load("SongSelect");
    Listen(0.1);
    const Text* shown = Scene::Find<Text>("Average");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetText(), average) << score.value_or(-1);
  }
}

TEST_F(SongSelectScreen, AFingerMayRestOnStartButNotSlideOverIt) {
  const Vec2 start = PlacementOf(*Scene::Find("Start")).ScreenRect().Centre();
  const ui::Modal& settings = *Browser().details.object().Parent()->Find("Setting")->Get<ui::Modal>();
  // This finger goes down on the button too, but slides 40 across before it lifts, which must not
  // count as a press.
  stage.Drag(start, start + Vec2(40, 0), 0.1);
  EXPECT_FALSE(settings.IsOpen());
  Input::Instance().QueueTouch(0, TouchPhase::Began, start);
  // A long hold in one place is still a press once the finger lifts.
  Listen(2);
  Input::Instance().QueueTouch(0, TouchPhase::Ended, start);
  stage.Step();
  EXPECT_TRUE(settings.IsOpen());
}

}  // namespace
}  // namespace olvex
