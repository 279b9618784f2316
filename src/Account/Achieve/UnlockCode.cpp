/*
 * Decides whether a play earns the title that an unlock code describes, and words the code's
 * condition for the player. Both look up the code's prefix in one table, so a new kind of code
 * needs one row there.
 */
#include "Account/Achieve/UnlockCode.h"

#include <array>

#include "Common/System/Find.h"

namespace olvex {
namespace {

using Play = const RhythmResult&;

struct Rule {
  std::string_view prefix;
  std::string_view text;
  /// Null for the titles that no play earns directly.
  bool (*holds)(Play, Medal);
};

// The bound is included and has no upper end: a score of 970,000 meets `ra`, `rw` and `rt`, but
// not `rs`.
template <int kLeast>
bool Scores(Play play, Medal /*medal*/) {
  return play.score >= kLeast;
}

constexpr std::array<Rule, 11> kRules{{
    {"sn", " FC", nullptr},
    {"sp", "", nullptr},
    {"aj", " AJ", [](Play, Medal medal) { return medal == Medal::AllJust; }},
    {"fc", " FC", [](Play, Medal medal) { return medal >= Medal::FullCombo; }},
    {"pl", " Play", [](Play, Medal) { return true; }},
    {"ra", " RankA", Scores<900'000>},
    {"rw", " RankAA", Scores<950'000>},
    {"rt", " RankAAA", Scores<970'000>},
    {"rs", " RankS", Scores<990'000>},
    {"1g", " 1 GOOD", [](Play play, Medal) { return play.cJudge.Good == 1 && play.cJudge.Ok + play.cJudge.Miss == 0; }},
    {"1m", " 1 MISS", [](Play play, Medal) { return play.cJudge.Miss == 1; }},
}};

}  // namespace

bool UnlockCode::IsEarnedBy(std::string_view subject, std::string_view difficulty, const RhythmResult& play,
                            Medal medal) const {
  // The code keeps at most three characters of the difficulty, so `expert` is compared as `exp`. A
  // code without a subject is never earned.
  if (Subject().empty() || Suffix() != difficulty.substr(0, 3)) return false;
  // An `fc` code may also name its subject in `Rest()`; for other prefixes only `Subject()`
  // counts.
  if (Subject() != subject && (Prefix() != "fc" || Rest() != subject)) return false;
  const Rule* rule = FindBy(kRules, &Rule::prefix, Prefix());
  // An unknown prefix, or one whose `holds` is null, earns nothing and is no error.
  return rule != nullptr && rule->holds != nullptr && rule->holds(play, medal);
}

std::string_view UnlockCode::Text() const {
  const Rule* rule = FindBy(kRules, &Rule::prefix, Prefix());
  return rule != nullptr ? rule->text : "エラー";
}

}  // namespace olvex
