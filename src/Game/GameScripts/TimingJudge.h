#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Game/GameScripts/Field/EffectPool.h"
#include "Game/GameScripts/Field/LongMove.h"
#include "Game/GameScripts/Field/NoteMove.h"
#include "Game/GameScripts/Hud/PlayHud.h"
#include "Game/GameScripts/LaneManager.h"
#include "Game/Rules/GaugeRules.h"
#include "Game/Rules/NoteRing.h"
#include "Game/Rules/ScoreCard.h"

namespace olvex {

class InputManager;

/// Decides how well each note was hit, and keeps the score and the life that follow from it.
class TimingJudge : public Component, public ScoreCard {
 public:
  struct Refs {
    LaneManager& lanes;
    EffectPool& effectPool;
    PlayHud& hud;
    tClickSounds& clickSounds;
  };

  /// A long note whose start has been hit.
  struct HeldLong {
    LongMove* visual;
    float endTim;
    int fingID;
    float outTimer = 0;
  };

  /// What waits for judgement in one lane.
  struct LaneNotes {
    NoteRing<NoteMove> taps;
    NoteRing<LongMove> longs;
    NoteRing<NoteMove> holds;
    NoteRing<NoteMove> damages;
    std::optional<HeldLong> held;
  };

  explicit TimingJudge(Refs refs);

  /// Set by the input when it is made.
  const InputManager* inputManager = nullptr;
  /// Called once, when the gauge runs out.
  std::function<void()> onGameOver;

  void InsertNotes(int lane, float time, NoteMove& visual) { lanes_[lane].taps.Push(time, visual); }
  void InsertLongs(int lane, float time, LongMove& visual) { lanes_[lane].longs.Push(time, visual); }
  void InsertHolds(int lane, float time, NoteMove& visual) { lanes_[lane].holds.Push(time, visual); }
  void InsertDamages(int lane, float time, NoteMove& visual) { lanes_[lane].damages.Push(time, visual); }

  // Each judges the lane's oldest note of its kind, now. `effPos` is where along the line a hit shows.
  void NoteJudge(int lane, float effPos);
  void LongJudge(int lane, int fingID, float effPos);
  void HoldJudge(int lane, float effPos);
  void DamageJudge(int lane);

  void WhiteEffect(int lane) const { refs_.lanes.Lane(lane).Beam().StartEffect(KeyBeam::kTouch); }

  const LaneNotes& Pending(int lane) const { return lanes_[lane]; }
  /// The play clock with the player's judge delay.
  float JudgeTime() const;
  int GetHp() const { return refs_.hud.Health().Hp(); }

 private:
  void Start() override;
  void Update() override;

  float OffsetFrom(float time) const;
  void AutoPlay(int lane);
  void SweepMisses(int lane);
  /// True when the finger lifted, which ends the look at held long notes for this frame.
  bool FollowLong(int lane);
  void CompleteLong(int lane, Judge judge, int gaugeBonus);
  void LongMiss(int lane);
  Judge BestJudge() const { return lbJudge_ ? Judge::LimitBreakJust : Judge::PerfectJust; }

  // The bookkeeping.
  void SetUpGauge();
  void RecordTouch(Judge judge, int lane, float time, float effPos);
  void Production(Judge judge, int lane, std::optional<float> effPos);
  void RecordMiss();
  void ChangeGauge(int change);
  void ShowScore();

  Refs refs_;
  std::vector<LaneNotes> lanes_;
  float priset_;
  int flDisplayJudge_;
  bool lbJudge_;
  /// Rainbow and yellow JUST are shown apart.
  bool pJudge_;
  bool subtractionScore_;
  /// Nothing when the gauge does not count in this mode.
  std::optional<GaugeRules> gauge_;
  bool gaugeOut_ = false;
  float effectTimer_ = 0;
  bool effectTrigger_ = false;
};

}  // namespace olvex
