#pragma once

#include "Game/Rules/ScoreCard.h"

/// What the end of a song writes into the hand-offs.
namespace olvex::PlayOutcome {

/// Stores the song's counts in `ResultData`; a course's later songs add theirs.
void StoreCounts(const ScoreCard& card);

/// Records a course's song as passed. True when another follows, and has been put into the hand-off; a course whose
/// next song cannot be found ends here, not cleared.
bool AdvanceCourse(const ScoreCard& card, int life);

/// Fills `ResultParameter` for the play mode and names the scene that shows it.
const char* HandOverResult();

}  // namespace olvex::PlayOutcome
