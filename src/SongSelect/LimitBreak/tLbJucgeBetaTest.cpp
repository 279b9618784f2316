/*
 * Fills the limit-break columns from the season's challenges and the player's saved bests, and
 * carries the choices made there to the next scene. Start shows each challenge, adds up the bests
 * and submits the total; ShowChallenge binds a column's buttons to its song, difficulty and place.
 * Rankings and plays are handed over through static fields, which have to be written before the
 * scene changes. The place in the season, lbId, serves as column index, as board number and as the
 * id the game receives.
 */
#include "SongSelect/LimitBreak/tLbJucgeBetaTest.h"

#include "Account/PlayFab/Statistics.h"
#include "Account/User/MyUserData.h"
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/RankingSelection.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/tLevelConverters.h"
#include "Platform/Core/Settings.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Window/Desktop.h"
#include "SongSelect/PlaySteps.h"

namespace olvex {
namespace {

// A chart's top score follows from its notes: 400 notes give 1200.
constexpr int kPointsPerNote = 3;
// Stands where a song's lbId would, and lies outside 0 to 2, so the total never shares a number
// with a song.
constexpr int kTotalBoard = 99;

/// The screen only offers songs that the catalogue has.
const SongsInfo& Song(int songId) { return *Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songId); }

void OpenRanking(int songId, int lbId, Difficulty eDiff, std::string heading) {
  RankingSelection::songID = songId;
  RankingSelection::songName = Song(songId).songName;
  RankingSelection::songNameDisplay = std::move(heading);
  RankingSelection::lbjId = lbId;
  RankingSelection::songLv = 10;
  RankingSelection::songType = SongPlayMode::LBJudge;
  RankingSelection::difficulty = eDiff;
  Scene::Load(SceneName::Ranking);
}

}  // namespace

void tLbJucgeBetaTest::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  const LimitBreakJudgeInfoManager& season = Grobal::Instance().cLimitBreakJudgeInfoManager;
  const std::vector<Challenge> challenges = season.GetAllLimitBreakChallengeInfo();
  const SongPlayDataManager& plays = MyUserData::cUser().cSongPlayDataMgr;
  refs_.seasonTitle.SetText(season.GetLimitBreakChallengeTitle());

  int total = 0;
  const SongsInfo* last = nullptr;
  // Challenges beyond the third are ignored, and with fewer the remaining columns stay inactive.
  for (int lbId = 0; lbId < std::min<int>(kSongs, std::ssize(challenges)); ++lbId) {
    const Challenge& challenge = challenges[lbId];
    const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(challenge.SongId);
    // A song the catalogue lacks leaves its own column empty; the others keep their places, since
    // lbId still counts it.
    if (song == nullptr) continue;
    // Bests of this mode are looked up apart from those of regular play.
    const int best = plays.GetSongPlayData(SongPlayMode::LBJudge, challenge.Difficulty, challenge.SongId).Score;
    ShowChallenge(lbId, challenge, *song, best);
    total += best;
    last = song;
  }
  refs_.totalScore.SetText(std::to_string(total));
  refs_.totalRanking.SetInteractable(last != nullptr);
  // Without a single known song there is no total to submit and no song id to open the total
  // ranking with.
  if (last == nullptr) return;
  // The total has no song of its own, so the last one shown lends its id.
  refs_.totalRanking.OnTap(*this, &tLbJucgeBetaTest::OnClickTotalRankingButton, last->songId, Difficulty::Master);
  StartTask(SubmitTotalFabRanking(total, StatisticName::kLimitBreakTotal));
}

void tLbJucgeBetaTest::ShowChallenge(int lbId, const Challenge& challenge, const SongsInfo& song, int best) {
  const Column& column = refs_.columns[lbId];
  const Difficulty eDiff = challenge.Difficulty;
  const int most = challenge.NoteCount * kPointsPerNote;
  column.root.SetActive(true);
  column.card.Show({
      .jacket = SongData::GetJacket(song.songName),
      .appearance = DifficultyAppearance::GetAppearanceSetting(eDiff),
      .level = tLevelConverters::LevelText(song.diffLevel[eDiff]),
      .title = song.displayName,
      .byline = song.composer,
  });
  column.songScore.SetText(std::to_string(best));
  column.songMaxScore.SetText(std::to_string(most));
  // A best of 900 out of 1200 fills 0.75 of the bar. A chart without notes gives 0 instead of a
  // division by zero, and a best above the maximum stops at a full bar.
  column.progress.fillAmount = most > 0 ? std::min(static_cast<float>(best) / static_cast<float>(most), 1.0f) : 0;
  column.offset.value.SetText(PlaySteps::SongOffsetText(song.songName));

  column.offset.up.OnTap(*this, &tLbJucgeBetaTest::SongOffsetUpButton, lbId, song.songName);
  column.offset.down.OnTap(*this, &tLbJucgeBetaTest::SongOffsetDownButton, lbId, song.songName);
  column.rankingButton.OnTap(*this, &tLbJucgeBetaTest::OnClickRankingButton, song.songId, lbId, eDiff);
  column.startSongButton.OnTap(*this, &tLbJucgeBetaTest::StartSong, song.songId, eDiff, lbId);
}

// The id is taken by value so that the coroutine owns it across the wait.
Task<bool> tLbJucgeBetaTest::SubmitTotalFabRanking(int score, std::string leaderboardId) {
  if (MyUserData::cUser().IsDisplaySongInfo()) co_return false;
  co_return co_await TrySubmitScore(score, leaderboardId);
}

Task<> tLbJucgeBetaTest::StartSong(int songId, Difficulty eDiff, int lbId) {
  // Once BeginStart has agreed, the method ends either in AbandonStart or in the change to the
  // game scene.
  if (!BeginStart()) co_return;
  ChartChoice chart = ChartChoice::Of(Song(songId), eDiff, PlayModes::LbJudge);
  chart.displayName = "【LB Judge】" + chart.songName;
  if (!co_await PrepareChart(refs_.cFade, chart)) co_return co_await AbandonStart(refs_.cFade);

  // The lanes keep following the song's own flag words.
  SelectToGameDatas::Ex = "DlLbJudge";
  // This switch outlasts a play, so one left on elsewhere would carry over into the challenge. The
  // hand-off is written only after PrepareChart succeeds, so a failed start leaves it untouched.
  SelectToGameDatas::Auto = false;
  SelectToGameDatas::LbJudgeId = lbId;
  EventToGameDatas::GaugeLevel = 0;
  tBGMPlayer::Instance().MusicStop();
  refs_.cFade.SceneChange(SceneName::Game);
}

void tLbJucgeBetaTest::OnClickRankingButton(int songId, int lbId, Difficulty eDiff) {
  OpenRanking(songId, lbId, eDiff, "【LbJudge】" + Unicode::Nfc(Song(songId).displayName));
}

void tLbJucgeBetaTest::OnClickTotalRankingButton(int songId, Difficulty eDiff) {
  OpenRanking(songId, kTotalBoard, eDiff, "Limit Break Judge TotalScore");
}

void tLbJucgeBetaTest::StepOffset(int id, const std::string& songName, bool up) {
  PlaySteps::StepSongOffset(songName, up);
  // The text is read back from the saved offset, so a refused step leaves the shown number as it
  // was.
  refs_.columns[id].offset.value.SetText(PlaySteps::SongOffsetText(songName));
}

void tLbJucgeBetaTest::BackMenu() { Scene::Load(SceneName::Menu); }

void tLbJucgeBetaTest::JumpSite() { Desktop::OpenUrl(Settings::Instance().limitBreakHelpPage); }

}  // namespace olvex
