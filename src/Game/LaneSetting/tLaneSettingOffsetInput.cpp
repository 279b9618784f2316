/*
 * Passes new touches on lane "0" to the timing judge, and gives the home-row keys that lane's
 * screen position as their target.
 */
#include "Game/LaneSetting/tLaneSettingOffsetInput.h"

#include "Common/System/ySaveData.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Collider.h"

namespace olvex {

tLaneSettingOffsetInput::tLaneSettingOffsetInput(Refs refs) : refs_(refs) { updateOrder = UpdateOrder::kTouches; }

void tLaneSettingOffsetInput::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // Comes before the ray is cast, so a touch anywhere on the screen lights the beam.
    if (ySaveData::LoadKeyBeam()) refs_.timingJudge.WhiteEffect();
    // Two slots are enough to tell a single hit from several; a touch on more than one collider
    // isn't judged.
    std::array<RaycastHit, 2> buffer;
    const auto hits = Raycast(touch.position, buffer);
    if (hits.size() == 1 && hits[0].object->name == "0")
      refs_.timingJudge.NoteJudge(refs_.stage.EffectX(touch.position));
  }
  OfferLaneToKeys();
}

void tLaneSettingOffsetInput::OfferLaneToKeys() const {
  const Vec2 point = Scene::Instance().MainCamera().WorldToScreenPoint(refs_.lane.object().WorldPosition());
  std::array<KeyTarget, kHomeRowKeys> targets;
  targets.fill({.position = point});
  Input::SetKeyTargets(targets);
}

}  // namespace olvex
