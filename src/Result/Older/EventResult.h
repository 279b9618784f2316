/*
 * Shows an event play and saves it under the song's regular record. Unlike the chart-lab result it
 * runs as one flow, so the score and the buttons wait until the save has been answered.
 */
#pragma once

#include "Common/Image/RankManager.h"
#include "Result/Frame/ResultWindow.h"
#include "Result/Older/OlderResult.h"
#include "Result/Sharing/tShare.h"

namespace olvex {

/// The older event result, which saves the score and grants no reward.
class EventResult final : public OlderResult {
 public:
  using OlderResult::OlderResult;

 private:
  bool HasPlay() const override { return Played::Playmode == PlayModes::Event; }
  std::string ShareText() const override { return tShare::SongText(); }

  void Begin() override {
    screen.song.ShowSong(Played::SongDisplayName, Played::SongDataName, Played::Lv, Played::Diffculty, {});
    SetUp(Played::SongDataName, StoredBest(SongPlayMode::Regular, Played::Diffculty, Played::SongNumber()));
    // Its ranks end at B.
    screen.window.SetRank(std::min(tScoreRankDefinition::GetScoreRank(result.score), Rank::B));
    // The guard covers the whole flow, since an error in the save would otherwise skip the reveal
    // that follows it.
    StartTask(Guarded(SaveAndReveal()));
  }

  Task<> SaveAndReveal() const {
    co_await SaveScore(SongPlayMode::Regular, Played::Diffculty, Played::SongNumber(), true);
    screen.loadingObj.SetActive(false);
    co_await RevealScore();
    co_await RevealButtons();
  }
};

}  // namespace olvex
