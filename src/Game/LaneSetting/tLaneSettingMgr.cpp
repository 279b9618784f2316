/*
 * Holds the range of each appearance setting and redraws the preview from storage after a change.
 * Apart from the FL display, the change methods go through Step or Toggle, which write the
 * preference first and then call LaneUpdate. LaneUpdate is told nothing about the change: it loads
 * the stored values again, so a setting has to be saved before the call to show.
 */
#include "Game/LaneSetting/tLaneSettingMgr.h"

#include "Common/System/tBGMPlayer.h"
#include "Common/System/tLaneSettingPlayerPrefs.h"
#include "Common/System/ySaveData.h"

namespace olvex {

using namespace ySaveData;
using namespace tLaneSettingPlayerPrefs;

void tLaneSettingMgr::Awake() {
  tBGMPlayer::Instance().PrisetUpdate();
  tBGMPlayer::Instance().TitleMusicPlay();
  PageChange(0);
  // Shows the stored look before any control is used.
  LaneUpdate();
}

void tLaneSettingMgr::PageChange(int page) {
  // A page number outside 0 to 5 hides all the tabs.
  for (int i = 0; i < MAXTABCOUNT; ++i) Page(i).SetActive(i == page);
}

template <class T>
void tLaneSettingMgr::Step(PreferenceLoader<T> setting, T val, std::type_identity_t<T> min,
                           std::type_identity_t<T> max) {
  // A refused step stores nothing, so the redraw is skipped.
  if (StepSetting(setting, val, min, max)) LaneUpdate();
}

void tLaneSettingMgr::Toggle(PreferenceLoader<bool> setting) {
  ToggleSetting(setting);
  LaneUpdate();
}

void tLaneSettingMgr::OutSideChange(float val) { Step(LoadOutSide, val, -4, 0.5f); }
void tLaneSettingMgr::BackGroundChange(float val) { Step(LoadBackgroundValue, val, -4, 7); }
void tLaneSettingMgr::CameraPosChange(float val) { Step(LoadCameraPos, val, -1, 0.3f); }
void tLaneSettingMgr::LaneTiltChange(float val) { Step(LoadLaneTilt, val, -2, 2); }
void tLaneSettingMgr::LaneWidthChange(float val) { Step(LoadStageWidth, val, 0.4f, 1); }
void tLaneSettingMgr::ScoreHeightChange(float val) { Step(LoadScoreHeight, val, -2, 3.5f); }
void tLaneSettingMgr::JudgeHeightChange(float val) { Step(LoadJudgeHeight, val, -2, 3.5f); }
void tLaneSettingMgr::FLHeightChange(float val) { Step(LoadFLHeight, val, -3, 4.5f); }
void tLaneSettingMgr::GaugeHeightChange(float val) { Step(LoadGaugeHeight, val, -2, 3.5f); }
void tLaneSettingMgr::NoteHeightChange(int val) { Step(LoadNoteHeight, val, -3, 5); }
void tLaneSettingMgr::NoteSkinChange(int val) { Step(LoadNoteSkin, val, 0, 7); }
void tLaneSettingMgr::HoldSkinChange(int val) { Step(LoadHoldSkin, val, 0, 7); }
void tLaneSettingMgr::LongSkinChange(int val) { Step(LoadLongSkin, val, 0, 7); }
void tLaneSettingMgr::GaugeSkinChange(int val) { Step(LoadGaugeSkin, val, 0, 2); }
void tLaneSettingMgr::LaneBackChange(int val) { Step(LoadBackSkin, val, 0, 1); }
void tLaneSettingMgr::FastLateChange(int val) { Step(LoadFastLate, val, 0, 3); }
void tLaneSettingMgr::FastLateJudgeChange(int val) { Step(LoadFastLateJudge, val, 0, 2); }

void tLaneSettingMgr::LayerChange() { Toggle(LoadLayer); }
void tLaneSettingMgr::MultiPlayLayerChange() { Toggle(LoadMultiPlayUiOrder); }
void tLaneSettingMgr::KeyBeamChange() { Toggle(LoadKeyBeam); }
void tLaneSettingMgr::ScoreChange() { Toggle(LoadScore); }
void tLaneSettingMgr::ComboChange() { Toggle(LoadCombo); }

void tLaneSettingMgr::FLDisplayChange() {
  // 1 becomes 0, and any other stored value becomes 1.
  SaveFLPos(LoadFLPos() == 1 ? 0 : 1);
  LaneUpdate();
}

void tLaneSettingMgr::LaneUpdate() {
  refs_.stage.ApplySettings();
  refs_.lane.ApplySettings();
  refs_.hud.ShowSamples();
  refs_.noteParent.scale.x = LoadStageWidth();
  // A stored 0 gives an alpha of 0.35, and a step of 0.5 changes it by 0.05.
  refs_.spr.color = kBlack.WithAlpha(LoadBackgroundValue() / 10 + 0.35f);
  // The stored range of -4 to 0.5 maps to an alpha of 0.5 to 0.95.
  for (Graphic* edge : refs_.edges) edge->color.a = LoadOutSide() / 10 + 0.9f;

  // Built once, so the moving notes and the standing samples wear the same look.
  const NoteLook look = NoteLook::FromSettings();
  refs_.offsetPreview.SetLook(look);
  for (SkinChange* sample : refs_.samples) sample->SkinLoad(look);
}

}  // namespace olvex
