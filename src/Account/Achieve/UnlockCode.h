#pragma once

#include <string_view>

#include "Common/HandOff/RhythmResult.h"
#include "Common/System/Medal.h"

namespace olvex {

/// The rule that earns a title, written as prefix, subject and the start of a difficulty's name: "fc_Afterglow_Mas".
class UnlockCode {
 public:
  explicit UnlockCode(std::string_view text) : text_(text) {}

  std::string_view Prefix() const { return text_.substr(0, 2); }
  /// Everything after the prefix and its separator.
  std::string_view Rest() const { return text_.size() > 3 ? text_.substr(3) : ""; }
  /// These two are empty when the code has no room for them.
  std::string_view Subject() const { return text_.size() > 7 ? text_.substr(3, text_.size() - 7) : ""; }
  std::string_view Suffix() const { return text_.size() > 7 ? text_.substr(text_.size() - 3) : ""; }

  bool IsEarnedBy(std::string_view subject, std::string_view difficulty, const RhythmResult& play, Medal medal) const;
  /// What follows the subject where the condition is shown.
  std::string_view Text() const;

 private:
  std::string_view text_;
};

}  // namespace olvex
