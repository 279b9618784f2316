// What follows from each of the judge's decisions: counts, life, sound and the HUD.

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Game/GameScripts/PlayMode.h"
#include "Game/GameScripts/TimingJudge.h"
#include "Game/GameScripts/tMusicPlayerGame.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

// Decides whether this play has a gauge. Normal, LbJudge and MultiPlay leave `gauge_` empty, so
// hits and misses in those modes leave the life alone.
void TimingJudge::SetUpGauge() {
  using enum PlayModes;
  // The flag is cleared in the hand-off itself, so whoever reads it later also sees a play by hand
  // in these modes.
  if (IsPlayMode(Event, Medley, ExTrack, NewDan)) SelectToGameDatas::Auto = false;

  if (IsPlayMode(NewDan)) {
    const auto& damage = EventToGameDatas::damage;
    // Entry 0 is skipped and entries 1 to 5 are read, so the array needs at least six entries.
    gauge_ = {damage[1], damage[2], damage[3], damage[4], damage[5]};
    refs_.hud.Health().Reset(SelectToGameDatas::Life, SelectToGameDatas::MaxLife, true);
  } else if (!IsPlayMode(Normal, LbJudge, MultiPlay)) {
    gauge_ = GaugeRules::OfLevel(EventToGameDatas::GaugeLevel);
    if (IsPlayMode(Medley)) refs_.hud.Health().Reset(SelectToGameDatas::Life, HealthGauge::kFull, false);
  }
  // At level 0 a gauge outside NewDan still exists and is applied, but it stays hidden.
  refs_.hud.ShowGauge(gauge_ && (IsPlayMode(NewDan) || EventToGameDatas::GaugeLevel != 0));
}

void TimingJudge::Start() {
  // A play counts as cleared until tGameManager::GameOver says otherwise.
  ResultData::Clear = true;
  ShowScore();
}

void TimingJudge::RecordTouch(Judge judge, int lane, float time, float effPos) {
  const auto mark = MarkOf(judge, flDisplayJudge_, tMusicPlayerGame::playTime, time);
  // A touch within `lbjustTim` of its note counts as neither fast nor late, even when MarkOf gives
  // a mark.
  if (mark && !IsWithin(OffsetFrom(time), lbjustTim)) {
    ++(mark == TimingMark::Fast ? fast : late);
    refs_.hud.ShowMark(*mark);
  }
  Production(judge, lane, effPos);
  refs_.clickSounds.ClickPlay();
}

void TimingJudge::Production(Judge judge, int lane, std::optional<float> effPos) {
  // Counting comes first, because the full-combo check, the score and the combo below read the
  // card's totals.
  Count(judge);
  if (gauge_) ChangeGauge(gauge_->ChangeFor(judge));
  if (IsFullCombo()) refs_.hud.Celebrate(IsAllJust());

  // `judge` is counted as it came and only the display is altered. With `pJudge_` off, Just is
  // shown as PerfectJust. LimitBreakJust keeps its own judgement text but borrows PerfectJust's
  // colour for the combo, the beam and the effect.
  const Judge shown = judge == Judge::Just && !pJudge_ ? Judge::PerfectJust : judge;
  const Judge color = shown == Judge::LimitBreakJust ? Judge::PerfectJust : shown;
  ShowScore();
  refs_.hud.ShowJudge(shown);
  refs_.hud.ShowCombo(combo, color);
  refs_.lanes.Lane(lane).Beam().StartEffect(color);
  // Without a position the beam still flashes, but no effect appears on the line.
  if (effPos) refs_.effectPool.EffectGenerate(color, *effPos);
}

void TimingJudge::RecordMiss() {
  Count(Judge::Miss);
  if (gauge_) ChangeGauge(gauge_->missGauge);
  ShowScore();
  refs_.hud.ShowJudge(Judge::Miss);
  refs_.hud.ShowCombo(0, Judge::Miss);
}

void TimingJudge::ChangeGauge(int change) {
  // Once the gauge has run out, later hits cannot bring the life back.
  if (change != 0 && !gaugeOut_) refs_.hud.Health().hpChange(change);
}

void TimingJudge::ShowScore() {
  // The limit-break score takes precedence over the subtraction style.
  refs_.hud.ShowScore(lbJudge_ ? NumberText(lbScore, "0")
                               : NumberText(subtractionScore_ ? CountdownScore() : score, "0000000"));
}

}  // namespace olvex
