#pragma once

#include <array>

#include "Common/InfoData/LimitBreakJudgeInfoManager.h"
#include "Common/Ui/Inputs.h"
#include "SongSelect/ChartCard.h"
#include "SongSelect/SongSelectBase.h"

namespace olvex {

/// The season's three limit-break songs, with the player's bests and their leaderboards.
class tLbJucgeBetaTest : public SongSelectBase {
 public:
  static constexpr int kSongs = 3;

  struct Column {
    /// Inactive while the season has no song for it.
    Object& root;
    ChartCard card;
    Text& songScore;
    Text& songMaxScore;
    Graphic& progress;
    ui::StepperRow offset;
    Button& rankingButton;
    Button& startSongButton;
  };

  struct Refs {
    std::array<Column, kSongs> columns;
    Text& seasonTitle;
    Text& totalScore;
    Button& totalRanking;
    tFade& cFade;
  };

  explicit tLbJucgeBetaTest(Refs refs) : refs_(refs) {}

  /// `lbId` is the song's place in the season.
  Task<> StartSong(int songId, Difficulty eDiff, int lbId);
  void OnClickRankingButton(int songId, int lbId, Difficulty eDiff);
  void OnClickTotalRankingButton(int songId, Difficulty eDiff);
  void SongOffsetUpButton(int id, const std::string& songName) { StepOffset(id, songName, true); }
  void SongOffsetDownButton(int id, const std::string& songName) { StepOffset(id, songName, false); }
  /// A guest sends nothing, and neither does a player who can see unreleased songs.
  static Task<bool> SubmitTotalFabRanking(int score, std::string leaderboardId);
  void BackMenu();
  void JumpSite();

 private:
  using Challenge = LimitBreakJudgeInfoManager::LimitBreakChallengeInfo;

  void Start() override;
  void ShowChallenge(int lbId, const Challenge& challenge, const SongsInfo& song, int best);
  void StepOffset(int id, const std::string& songName, bool up);

  Refs refs_;
};

void BuildLbJudgeChallengeScene(Scene& scene);

}  // namespace olvex
