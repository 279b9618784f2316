#pragma once

#include <string>
#include <vector>

#include "Music/Arrangement.h"

namespace olvex::content {

/// What the players need to play one section, and where their notes go.
struct Band {
  const Score& score;
  const Section& section;
  std::vector<Note>& notes;

  /// Adds a note at a step of the section, shaped by the section's dynamics and the beat.
  void Play(Voice voice, int step, int length, int pitch, int velocity) const;

  int Tonic() const { return score.key.tonic + section.transpose; }
  const std::string& PatternOf(const Patterns& patterns) const;

  /// The step from which the backing rests, so that what follows a bridge lands harder.
  int BackingEnd() const;
};

/// `pitch` moved by octaves to lie as near to `centre` as it can.
int Near(int pitch, int centre);

void PlayMelody(const Band& band);
void PlayBacking(const Band& band);
void PlayDrums(const Band& band);

}  // namespace olvex::content
