#pragma once

#include <array>

#include "Game/GameScripts/Field/EffectPool.h"
#include "Game/GameScripts/Field/NoteMove.h"
#include "Game/GameScripts/Hud/PlayHud.h"
#include "Game/Rules/NoteRing.h"

namespace olvex {

/// Judges taps on the calibration lane, and shows the change of judge delay that would have centred them.
class tLaneSettingTimingJudge : public Component {
 public:
  struct Refs {
    KeyBeam& keyBeam;
    EffectPool& effectPool;
    PlayHud& hud;
    tClickSounds& clickSounds;
    Text& offsetPreview1;
    Text& offsetPreview10;
  };

  explicit tLaneSettingTimingJudge(Refs refs);

  void InsertNotes(float time, NoteMove& visual) { notes_.Push(time, visual); }
  void NoteJudge(float effPos);
  void WhiteEffect() const { refs_.keyBeam.StartEffect(KeyBeam::kTouch); }

 private:
  void Update() override;
  void ShowOffset(float offset);

  Refs refs_;
  NoteRing<NoteMove> notes_{10};
  std::array<float, 10> offsetTiming_{};
  std::size_t offsetCount_ = 0;
};

}  // namespace olvex
