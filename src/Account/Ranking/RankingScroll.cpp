/*
 * Fills the card with the selection and the player's own result, then has the board read the
 * matching statistic. RankingScroll works from static fields set by the screen before, and the
 * meaning of songID depends on songType: a chart, a difficulty's number or a special code. Several
 * methods interpret it, so a new code must be added to each of them. PelmoraRanking ignores the
 * selection and takes the first course of its file.
 */
#include "Account/Ranking/RankingScroll.h"

#include <cmath>

#include "Account/PlayFab/Statistics.h"
#include "Account/PlayFab/tTotalHighScoreManager.h"
#include "Account/Profile/UserInfo.h"
#include "Account/User/MyUserData.h"
#include "Common/Image/DifficultyAppearance.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tLevelConverters.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

constexpr int kHiddenSongId = 227;
constexpr int kLimitBreakTotalId = 99;
constexpr int kEightExtraLevel = 99;
constexpr Color kPureGreen{0, 1, 0};

std::string BestScore(SongPlayMode mode, Difficulty eDiff, int id) {
  // Padded to seven digits, so 9500 reads 0009500.
  return fmt::format("{:07}", MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(mode, eDiff, id).Score);
}

}  // namespace

void RankingCard::SetColor(Color color) const {
  settingDiffculty.SetColor(color);
  levelTxt.SetColor(color);
  jacketBack.style.fill = color;
}

std::string RankingScroll::RankingName() {
  switch (songType) {
    case SongPlayMode::LBJudge:
      return lbjId == kLimitBreakTotalId ? StatisticName::kLimitBreakTotal : StatisticName::LimitBreak(lbjId);
    case SongPlayMode::TotalRanking:
      // The two special codes are tested first, because their boards do not depend on the
      // difficulty, which is set all the same.
      if (songID == kRatingId) return StatisticName::kRating;
      if (songID == kAllTotalId) return StatisticName::kGrandTotal;
      return StatisticName::Total(difficulty);
    case SongPlayMode::Eight:
      return StatisticName::kEightExtra;
    default:
      return StatisticName::Chart(songID, difficulty);
  }
}

void RankingScroll::Awake() {
  ShowSong();
  ShowDifficulty();
  card_.myName.SetText(UserInfo::_UserName());
  card_.myScore.SetText(OwnScore());
  // Started last, so the card is already filled while the answer is awaited.
  board_.StartTask(board_.ReadRanking(RankingName()));
}

void RankingScroll::ShowSong() const {
  // Until the player has played this song on Master, both its title and its jacket are masked.
  const bool isHidden =
      songID == kHiddenSongId && !MyUserData::cUser().cSongPlayCheck.IsSongPlay(kHiddenSongId, Difficulty::Master);
  card_.songNameTxt.TextChangeAuto(isHidden ? "？？？" : songNameDisplay);
  card_.jacket.SetSprite(SongData::GetJacket(isHidden ? "Secret" : songName));
  card_.lv14under.SetActive(songLv < kLowestRankedLevel && songType != SongPlayMode::LBJudge);
}

void RankingScroll::ShowDifficulty() const {
  const auto show = [this](DifficultyAppearance look) {
    card_.settingDiffculty.text.SetText(look.diffText);
    card_.SetColor(look.diffColor);
  };
  // The calls run from general to special, and a later one overwrites an earlier: a medley on
  // Master first gets that difficulty's look and then its own. Where none applies, the badge keeps
  // what BuildCard gave it.
  if (difficulty >= Difficulty::Master) show(DifficultyAppearance::GetAppearanceSetting(difficulty, rav ? "Rav" : ""));
  if (songType == SongPlayMode::ChartLab) show({"CHART LAB", kPureGreen});
  if (songType == SongPlayMode::Medley) show({"Medley", kWhite});

  const bool isTotal = songType == SongPlayMode::TotalRanking;
  if (isTotal && songID == kRatingId) card_.SetColor(kPureGreen);
  // For a total, songID may be a difficulty's number, so 1 gives the colour of Hard. An id that is
  // no difficulty changes nothing.
  if (const auto eDiff = DifficultyFromNumber(songID); isTotal && eDiff) {
    card_.SetColor(DifficultyAppearance::COLOR_DIFF[*eDiff]);
  }

  card_.diffTxt.SetText(isTotal ? "" : Name(difficulty));
  card_.levelTxt.text.SetRichText(tLevelConverters::LevelText(songLv));
  card_.levelTxt.object().SetActive(!isTotal && songType != SongPlayMode::ChartLab && songType != SongPlayMode::Medley);
}

std::string RankingScroll::OwnScore() {
  // This mode keeps its best score under one fixed id, so songID is not used.
  if (songType == SongPlayMode::Eight) return BestScore(songType, difficulty, kEightExtraLevel);
  if (songType != SongPlayMode::TotalRanking) return BestScore(songType, difficulty, songID);
  // Rounded rather than cut, because a float product can fall just short of the whole number: a
  // rate of 17.254 has to give 17254.
  if (songID == kRatingId) return FormatNumber(std::lround(UserInfo::_Rate() * 1000), "N0");
  using Totals = tTotalHighScoreManager;
  // A difficulty's number is also its slot, 2 for Master, while the grand total has a slot of its
  // own.
  return FormatNumber(Totals::totalHighScores.at(songID == kAllTotalId ? Totals::kGrandTotalSlot : songID), "N0");
}

void PelmoraRanking::Awake() {
  // The file must hold at least one course, and that course at least one song, as the last song
  // lends its jacket.
  const MedleyInfo& course = MedleyInfoManager::GetMedeyInfo(kCourseFile).at(0);
  const RankingCard& card = refs_.card;
  card.songNameTxt.TextChangeAuto(course.medleyName);
  card.jacket.SetSprite(SongData::GetJacket(course.medleySongs.back().songFileName));
  card.settingDiffculty.text.SetText("PELMORA");
  card.SetColor(ui::kGold);
  card.levelTxt.object().SetActive(false);
  card.lv14under.SetActive(false);
  card.myName.SetText(UserInfo::_UserName());
  card.myScore.SetText(BestScore(SongPlayMode::Medley, Difficulty::Master, course.medleyId));
  // Uses the same id and difficulty as the score above, so that the card and the board speak of
  // the same course.
  refs_.board.StartTask(refs_.board.ReadRanking(StatisticName::Chart(course.medleyId, Difficulty::Master)));
}

}  // namespace olvex
