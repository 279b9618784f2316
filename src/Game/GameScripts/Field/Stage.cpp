/*
 * Builds the walls and the judge line once, then fits them and the main camera to the settings.
 * `ApplySettings` sets absolute values, so it can be repeated without the changes adding up.
 */
#include "Game/GameScripts/Field/Stage.h"

#include "Common/System/tLaneSettingPlayerPrefs.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

Stage::Stage() {
  object().order = DrawOrder::kStage;
  walls_ = {&object().AddChild("LaneL", kMiddle, {0.16f, kLength}).Add<Image>(),
            &object().AddChild("LaneR", kMiddle, {0.16f, kLength}).Add<Image>()};
  Object& line = object().AddChild("JudgeLine", Vec3(0), {0, 0.18f});
  line.order = DrawOrder::kJudgeLine;
  judgeLine_ = &line.Add<Image>();
  ApplySettings();
}

void Stage::ApplySettings() {
  const bool isLbSkin = tLaneSettingPlayerPrefs::LoadBackSkin() == 0;
  const float halfWidth = STAGEDEFAULTWIDTH * ySaveData::LoadStageWidth();
  for (Image* wall : walls_) wall->SetSprite(isLbSkin ? "Play/BorderLb" : "Play/BorderOld");
  walls_[0]->object().position.x = -halfWidth;
  walls_[1]->object().position.x = halfWidth;
  judgeLine_->SetSprite(isLbSkin ? "Play/JudgeLineLb" : "Play/JudgeLineOld");
  judgeLine_->object().rect.w = 2 * halfWidth;

  const float tilt = ySaveData::LoadLaneTilt();
  Object& camera = Scene::Instance().MainCamera().object();
  // Tilt raises the camera and turns it together: with a camera setting of 0, tilt 0 gives height
  // 0.5 and -20 degrees, and tilt 1 gives 1.5 and -10.
  camera.position = {0, tilt + 0.5f + ySaveData::LoadCameraPos(), -5};
  camera.rotation.x = tilt * 10 - 20;
}

// `ApplySettings` does not show the walls again.
void Stage::HideWalls() {
  for (const Image* wall : walls_) wall->object().SetActive(false);
}

float Stage::EffectX(Vec2 screenPoint) const {
  const Camera& camera = Scene::Instance().MainCamera();
  // The touch is projected back at the judge line's own depth. At another depth the perspective
  // would give a different x for the same point on the screen.
  const float depth = (camera.WorldToCanvas() * glm::vec4(judgeLine_->object().WorldPosition(), 1)).w;
  return camera.ScreenToWorldPoint(screenPoint, depth).x;
}

}  // namespace olvex
