#pragma once

#include <optional>

#include "Common/HandOff/ResultParameter.h"
#include "Common/System/Rank.h"
#include "Platform/Scene/Animator.h"
#include "Result/Frame/JudgeRows.h"

namespace olvex {

/// The judge and score panel of every result screen and result card.
class ResultWindow : public Component {
 public:
  static constexpr std::string_view FORMAT_JUDGE = "0000";
  static constexpr std::string_view FORMAT_TIMING = "000";
  static constexpr std::string_view FORMAT_SCORE_NORMAL = "000,000";
  static constexpr std::string_view FORMAT_SCORE_LBJUDGE = "0";

  struct Refs {
    JudgeRows rows;
    Image& rankImage;
    Image& medalImage;
    // A card may do without the rest.
    std::optional<ui::Badge> medalName;
    Text* scoreText = nullptr;
    Text* hiScoreText = nullptr;
    Text* maxComboText = nullptr;
    Animator* anim = nullptr;
    PlayModes playmode = ResultParameter::Instance().GetPlayMode();
  };

  explicit ResultWindow(Refs refs);

  void SetRhythmResult(const RhythmResult& cResultData, int gaugeLevel, int previousScore);
  /// In place of the rank that the play mode gives.
  void SetRank(Rank rank) const;
  /// Once; further calls do nothing.
  void ShowRhythmResult();

 private:
  bool IsLimitBreak() const { return refs_.playmode == PlayModes::LbJudge; }
  void SetCounts(const RhythmResult& result) const;
  void SetMedal(Medal medal) const;

  Refs refs_;
  bool shown_ = false;
};

}  // namespace olvex
