/*
 * Fills the score and judge panel from a play's result and opens it. The constructor arranges the
 * rows from the play mode and the settings, SetRhythmResult writes the figures, medal and rank,
 * and ShowRhythmResult starts the animation. The play mode in Refs affects the score's format, the
 * rows, the medal and the rank.
 */
#include "Result/Frame/ResultWindow.h"

#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Common/System/ySaveData.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

struct MedalLook {
  std::string_view name;
  Color color;
};

// Looked up by medal, so the entries must stay in the order of the Medal values.
constexpr EnumMap<Medal, MedalLook, 6> kMedalLooks{
    MedalLook{"", kClear},
    MedalLook{"CLEAR", ui::kGreen},
    MedalLook{"HARD CLEAR", ui::kOrange},
    MedalLook{"EX HARD CLEAR", ui::kLilac},
    MedalLook{"FULL COMBO", ui::kGold},
    MedalLook{"ALL JUST", ui::kText},
};

/// A DAN course's two clears are pictured one step up.
Medal PictureOf(Medal medal, PlayModes playmode) {
  // Clear is pictured as Hard, and Hard as ExHard. Each case returns at once, so a Clear is not
  // moved up twice.
  if (playmode != PlayModes::NewDan) return medal;
  if (medal == Medal::Clear) return Medal::Hard;
  return medal == Medal::Hard ? Medal::ExHard : medal;
}

}  // namespace

ResultWindow::ResultWindow(Refs refs) : refs_(refs) {
  // The settings are read once for the layout, so a later change does not rearrange an existing
  // window.
  refs_.rows.Arrange(IsLimitBreak(), ySaveData::LoadSetting(), ySaveData::LoadFastLate() > 0);
}

void ResultWindow::SetRhythmResult(const RhythmResult& cResultData, int gaugeLevel, int previousScore) {
  const int score = cResultData.score;
  SetCounts(cResultData);
  if (refs_.scoreText) {
    refs_.scoreText->SetText(NumberText(score, IsLimitBreak() ? FORMAT_SCORE_LBJUDGE : FORMAT_SCORE_NORMAL));
  }
  if (refs_.hiScoreText) {
    // A score of 950000 over an earlier 940000 shows "+10000"; an equal or lower one shows
    // nothing. `previousScore` must be the record from before the save, or a new best would show
    // no gain.
    refs_.hiScoreText->SetText(score > previousScore ? fmt::format("+{}", score - previousScore) : "");
  }
  if (refs_.maxComboText) refs_.maxComboText->SetText(std::to_string(cResultData.maxCombo));
  SetMedal(MedalManager::GetMedal(cResultData, refs_.playmode, gaugeLevel));
  // This overwrites the rank image, so a caller that wants another rank must call SetRank after
  // SetRhythmResult.
  SetRank(RankManager::GetRank(score, refs_.playmode));
}

void ResultWindow::SetCounts(const RhythmResult& result) const {
  const JudgeRows& rows = refs_.rows;
  const RhythmJudge& judge = result.cJudge;
  const int limitBreak = IsLimitBreak() ? judge.LimitBreakJust : 0;
  // Outside limit break mode, with the setting off, the yellow row is hidden and its count joins
  // the rainbow one: 900 PerfectJust and 80 Just show as 980. With the setting on they show as 900
  // and 80.
  const int yellow = IsLimitBreak() || ySaveData::LoadSetting() ? judge.Just : 0;
  rows.limitBreakJustText.SetText(NumberText(limitBreak, FORMAT_JUDGE));
  rows.pJustText.SetText(NumberText(limitBreak + judge.PerfectJust + judge.Just - yellow, FORMAT_JUDGE));
  rows.justText.SetText(NumberText(yellow, FORMAT_JUDGE));
  rows.goodText.SetText(NumberText(judge.Good, FORMAT_JUDGE));
  rows.okText.SetText(NumberText(judge.Ok, FORMAT_JUDGE));
  rows.missText.SetText(NumberText(judge.Miss, FORMAT_JUDGE));
  rows.fastText.SetText(NumberText(result.cTiming.Fast, FORMAT_TIMING));
  rows.lateText.SetText(NumberText(result.cTiming.Late, FORMAT_TIMING));
}

void ResultWindow::SetMedal(Medal medal) const {
  const std::string picture = MedalImage::GetMedalImage(PictureOf(medal, refs_.playmode));
  refs_.medalImage.SetSprite(picture);
  refs_.medalImage.object().SetActive(!picture.empty());
  if (!refs_.medalName) return;

  // Tests the medal itself and not its picture, so a Hard in this mode reads "GOLD CLEAR" beside
  // the ExHard image.
  const bool isGoldDan = refs_.playmode == PlayModes::NewDan && medal == Medal::Hard;
  const MedalLook look = isGoldDan ? MedalLook{"GOLD CLEAR", ui::kGold} : kMedalLooks[medal];
  refs_.medalName->object().SetActive(medal != Medal::None);
  refs_.medalName->text.SetText(look.name);
  refs_.medalName->SetColor(look.color);
  // Comes after SetColor, so that the rainbow has the last word on the fill.
  if (medal == Medal::AllJust) refs_.medalName->back.style.fill = ui::kRainbow;
}

void ResultWindow::SetRank(Rank rank) const { refs_.rankImage.SetSprite(RankImage::GetRankImage(rank)); }

void ResultWindow::ShowRhythmResult() {
  // The exchange returns the old flag, so only the first call triggers the clip. ResultBase can
  // therefore reveal the window again after an error without replaying it.
  if (refs_.anim != nullptr && !std::exchange(shown_, true)) refs_.anim->SetTrigger("ScoreOpen");
}

}  // namespace olvex
