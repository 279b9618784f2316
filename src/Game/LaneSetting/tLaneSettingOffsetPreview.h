#pragma once

#include "Game/LaneSetting/tLaneSettingTimingJudge.h"

namespace olvex {

/// The calibration track: a tap on every half bar of the title music, from wherever that music is now.
class tLaneSettingOffsetPreview : public Component {
 public:
  /// A sixteenth note of the title music, which is at 170 BPM.
  static constexpr double BGM_TAP_TIMING = 0.0882353;
  static constexpr int NOTEMAX = 50;

  struct Refs {
    LaneWide& lane;
    tLaneSettingTimingJudge& timingJudge;
    tClickSounds& clickSounds;
  };

  explicit tLaneSettingOffsetPreview(Refs refs);

  void SetLook(const NoteLook& look) { field_.look = look; }

 private:
  void Update() override;

  Refs refs_;
  NoteField field_;
  VisualPool<NoteMove> notes_;
  /// In sixteenth notes.
  int nextNote_;
};

}  // namespace olvex
