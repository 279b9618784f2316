#pragma once

#include <array>

#include "Game/GameScripts/Field/Stage.h"
#include "Game/LaneSetting/SettingStep.h"
#include "Game/LaneSetting/SkinChange.h"
#include "Game/LaneSetting/tLaneSettingOffsetPreview.h"

namespace olvex {

/// The lane settings' controls for the look of a play. Each stores its change at once and redraws the preview.
class tLaneSettingMgr : public Component {
 public:
  static constexpr int MAXTABCOUNT = 6;

  struct Refs {
    Stage& stage;
    PlayHud& hud;
    LaneWide& lane;
    tLaneSettingOffsetPreview& offsetPreview;
    /// Holds the two lanes, and narrows with the stage.
    Object& noteParent;
    /// The sample lane's background and edges, and the notes that stand on it.
    Graphic& spr;
    std::array<Graphic*, 2> edges;
    std::array<SkinChange*, 4> samples;
    std::array<Object*, MAXTABCOUNT> laneSettingPageObj;
  };

  explicit tLaneSettingMgr(Refs refs) : refs_(refs) {}

  Object& Page(int page) const { return *refs_.laneSettingPageObj[page]; }
  void PageChange(int page);

  void OutSideChange(float val);
  void BackGroundChange(float val);
  void CameraPosChange(float val);
  void LaneTiltChange(float val);
  void LaneWidthChange(float val);
  void ScoreHeightChange(float val);
  void JudgeHeightChange(float val);
  void FLHeightChange(float val);
  void GaugeHeightChange(float val);
  void NoteHeightChange(int val);
  void NoteSkinChange(int val);
  void HoldSkinChange(int val);
  void LongSkinChange(int val);
  void GaugeSkinChange(int val);
  void LaneBackChange(int val);
  void FastLateChange(int val);
  void FastLateJudgeChange(int val);

  void LayerChange();
  void MultiPlayLayerChange();
  void KeyBeamChange();
  void ScoreChange();
  void ComboChange();
  void FLDisplayChange();

 private:
  void Awake() override;
  template <class T>
  void Step(PreferenceLoader<T> setting, T val, std::type_identity_t<T> min, std::type_identity_t<T> max);
  void Toggle(PreferenceLoader<bool> setting);
  void LaneUpdate();

  Refs refs_;
};

void BuildLaneSettingScene(Scene& scene);

}  // namespace olvex
