/*
 * Places the play HUD by the saved lane settings and passes each change in score, combo, grade or
 * timing to the label that shows it. ApplySettings runs in the constructor and may run again at
 * any time; it moves the holders, picks the timing layout and chooses the gauge. The Show methods
 * then write into parts that are already in place. ShowSamples applies the settings first and then
 * overrides some of them, so that its samples stay on screen.
 */
#include "Game/GameScripts/Hud/PlayHud.h"

#include <algorithm>

#include "Common/System/DisplayModes.h"
#include "Common/System/tLaneSettingPlayerPrefs.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/Field/Stage.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

namespace prefs = tLaneSettingPlayerPrefs;

constexpr int kPlainComboColor = 4;

int HudOrder() {
  if (ySaveData::LoadLayer()) return DrawOrder::kHudInFront;
  // Light mode's lanes are opaque and would hide a HUD behind them.
  return LightModeChange::LoadLightMode() ? DrawOrder::kHudOverLanes : DrawOrder::kHudBehind;
}

// Setting 3 keeps a mark for 1 second, 2 for half a second and everything else for a quarter. That
// includes 0, because damage marks appear even with timing marks off.
float MarkSeconds(int fastLateSetting) {
  if (fastLateSetting == 3) return 1;
  return fastLateSetting == 2 ? 0.5f : 0.25f;
}

}  // namespace

PlayHud::PlayHud(Refs refs) : refs_(refs) {
  ApplySettings();
  refs_.comboObj.SetActive(false);
  // TextChange only moves to a higher colour index, so starting at 4 makes it ignore grades 0 to 4
  // from then on.
  if (ySaveData::LoadCombo()) refs_.comboTxt.ChangeColor(kPlainComboColor);
}

void PlayHud::ApplySettings() {
  object().order = HudOrder();
  // Negative y is up: a height of 1 lifts the combo by 100 and leaves the score at 0, while -1
  // lowers both by 100.
  refs_.comboObj.position.y = -100 * prefs::LoadScoreHeight();
  // The score starts at the top edge, so it can only follow downwards.
  refs_.scoreObj.position.y = std::max(refs_.comboObj.position.y, 0.0f);
  refs_.judgeObj.position.y = -100 * prefs::LoadJudgeHeight();
  refs_.flObjA.position.y = refs_.flObjB.position.y = -100 * prefs::LoadFLHeight();
  refs_.flObjA.SetActive(prefs::LoadFLPos() != 1);
  refs_.flObjB.SetActive(prefs::LoadFLPos() == 1);

  showsTiming_ = ySaveData::LoadFastLate() >= 1;
  for (JudgeTxt* label : refs_.flTxt) label->deleteTime = MarkSeconds(ySaveData::LoadFastLate());
  PlaceGauges();
}

void PlayHud::PlaceGauges() {
  const auto [edge, bar, circle] = refs_.gauges;
  const float height = prefs::LoadGaugeHeight();
  // At a stage width of 1 the halves stand at 4.773 either side; at 0.9 they move inwards by a
  // tenth of STAGEDEFAULTWIDTH.
  const float x = 4.773f - Stage::STAGEDEFAULTWIDTH * (1 - ySaveData::LoadStageWidth());
  for (const auto& half : edge->object().Children()) {
    half->position = {half->name == "Left" ? -x : x, height + 2.5f, 0};
    // The number faces the camera, so that perspective does not slant it.
    half->Find("Life")->Parent()->rotation.x = Scene::Instance().MainCamera().object().rotation.x;
  }
  bar->object().position.y = circle->object().position.y = -120 * height;
  // The clamp keeps a stored skin outside 0 to 2 from indexing past the gauges. Only the pointer
  // changes here, so ShowGauge must run afterwards to swap the visible gauge.
  health_ = refs_.gauges[std::clamp(prefs::LoadGaugeSkin(), 0, 2)];
}

void PlayHud::ShowSamples() {
  // Must come first, since it sets the timing switch and the delete times that the next lines
  // override.
  ApplySettings();
  showsTiming_ = true;
  for (JudgeTxt* label : refs_.flTxt) label->deleteTime.reset();
  ShowScore(ySaveData::LoadScore() ? "1000000" : "0000000");
  ShowCombo(328, Judge::PerfectJust);
  // Assigned directly, because ChangeColor cannot step back when the combo setting is switched.
  refs_.comboTxt.color = ySaveData::LoadCombo() ? kWhite : Color{1, 0.8627451f, 0};
  ShowJudge(Judge::PerfectJust);
  ShowMark(TimingMark::Fast);
  ShowGauge(true);
}

void PlayHud::ShowCombo(int combo, Judge judge) const {
  refs_.comboObj.SetActive(true);
  refs_.comboTxt.ChangeTxt(NumberText(combo, "0"));
  refs_.comboTxt.ChangeColor(static_cast<int>(judge));
}

void PlayHud::ShowMark(TimingMark mark) const {
  // Damage marks pass whatever the setting says.
  if (!showsTiming_ && mark != TimingMark::Damage) return;
  for (JudgeTxt* label : refs_.flTxt) label->ChangeTxt(mark);
}

void PlayHud::HideMark() const {
  for (JudgeTxt* label : refs_.flTxt) label->DeleteTxt();
}

void PlayHud::ShowGauge(bool shown) const {
  for (const HealthGauge* gauge : refs_.gauges) gauge->object().SetActive(shown && gauge == health_);
}

}  // namespace olvex
