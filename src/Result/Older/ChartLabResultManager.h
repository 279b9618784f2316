/*
 * Shows, saves and rewards a chart-lab play. `Begin` fills the strip and the window, then starts
 * saving and revealing as two separate tasks, so a slow save delays neither the score nor the
 * buttons. The spinner alone waits for the save.
 */
#pragma once

#include "Common/Image/RankManager.h"
#include "Result/Frame/ResultWindow.h"
#include "Result/Older/OlderResult.h"
#include "Result/Sharing/tShare.h"
#include "Result/Unlock/tAchievementUnlock.h"

namespace olvex {

/// The older chart-lab result, which reveals the score while it is still being saved.
class ChartLabResultManager final : public OlderResult {
 public:
  using OlderResult::OlderResult;

 private:
  bool HasPlay() const override { return Played::Playmode == PlayModes::ChartLab; }
  std::string ShareText() const override { return tShare::SongText(Played::ChartLabSongName); }

  void Begin() override {
    screen.song.ShowChartLab(Played::ChartLabSongName, Played::SongDataName, Played::ChartLabFilneName);
    // Must come before the achievements and the save, which both pass on the medal that `SetUp`
    // works out. The best is read under the same mode, difficulty and number that `Save` writes
    // to.
    SetUp(Played::SongDataName, StoredBest(SongPlayMode::ChartLab, Difficulty::Master, Played::EventSongNumber()));
    screen.window.SetRank(tScoreRankDefinition::GetScoreRank(result.score));
    GrantAchievements(Played::ChartLabSongName, "ClbChart", result, clearStatus, Played::ChartLabSongName);
    StartTask(Guarded(Save()));
    StartTask(Reveal());
  }

  Task<> Save() const {
    co_await SaveScore(SongPlayMode::ChartLab, Difficulty::Master, Played::EventSongNumber(), false);
    // Reached whether the save was answered with true or false, as `SaveScore` has reported a
    // failure by then.
    screen.loadingObj.SetActive(false);
  }

  Task<> Reveal() const {
    co_await RevealScore();
    co_await RevealButtons();
  }
};

}  // namespace olvex
