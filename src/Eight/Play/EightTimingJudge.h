#pragma once

#include <array>

#include "Eight/Play/EightClickSounds.h"
#include "Eight/Play/EightEffectPool.h"
#include "Eight/Play/EightJudgeTxt.h"
#include "Eight/Play/EightLifeBar.h"
#include "Eight/Play/EightNoteMove.h"
#include "Eight/Rules/EightCharts.h"
#include "Game/GameScripts/Field/KeyBeam.h"
#include "Game/GameScripts/Hud/JudgeTxt.h"
#include "Game/GameScripts/Hud/TextChange.h"
#include "Game/Rules/NoteRing.h"

namespace olvex {

/// Grades taps against the waiting notes, and takes what they cost from the phase life.
class EightTimingJudge : public Component {
 public:
  static constexpr int LANENOTEMAX = 200;
  static constexpr int GOODDAMAGE = 1;
  static constexpr int OKDAMAGE = 2;
  static constexpr int MISSDAMAGE = 3;

  using Ring = NoteRing<EightNoteMove>;

  struct Refs {
    std::array<KeyBeam*, kEightLanes> keyBeams;
    std::array<EightJudgeTxt*, 2> judgeTxt;
    JudgeTxt& flTxt;
    TextChange& comboTxt;
    EightLifeBar& eightLifeBar;
    EightEffectPool& effectPool;
    EightClickSounds& clickSounds;
  };

  explicit EightTimingJudge(Refs refs);

  void InsertNotes(int lane, float tim, EightNoteMove& notemove, bool isPhaseA);
  /// Forgets the notes of one buffer; the replayed phase goes into the other.
  void Rewind(bool isPhaseA);

  void WhiteEffect(int lane) const { refs_.keyBeams[lane]->StartEffect(KeyBeam::kTouch); }
  void NoteJudge(int lane);

  /// The clock with the player's judge delay.
  float JudgeTime() const;
  /// The note that a tap on the lane would be judged against; null when there is none.
  const Ring::Note* NextNote(int lane) const;

 private:
  /// Buffer A, then buffer B.
  using Lane = std::array<Ring, 2>;

  void Update() override;
  void Hit(Judge judge, int lane, const Ring::Note& note);
  void Miss();
  void Production(Judge judge, int lane);
  void Show(Judge judge);
  void Damage(int amount) { refs_.eightLifeBar.hpChangePhase(refs_.eightLifeBar.phaseHp() - amount); }

  Refs refs_;
  std::array<Lane, kEightLanes> lanes_;
  float priset_;
  int combo_ = 0;
};

}  // namespace olvex
