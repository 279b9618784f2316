/*
 * Turns a score into sections and notes. The form is laid out first, each section starting where
 * the one before it ends. Then melody, backing and drums play each section in turn and append to
 * one shared list, so the notes are grouped by section and player rather than sorted by step.
 */
#include "Music/Arranger.h"

#include <algorithm>

#include "Music/Band.h"

namespace olvex::content {
namespace {

constexpr int kShortSectionBars = 4;

Passage Excerpt(const Passage& passage, int firstBar, int bars) {
  const auto first = passage.chords.begin() + 2 * firstBar;
  Passage excerpt{.chords = {first, first + 2 * bars}};
  for (auto note : passage.melody) {
    note.step -= firstBar * kBar;
    // In a four-bar excerpt of 64 steps, a note at 60 of length 8 is cut to 4, and one at 64 is
    // left with 0 and dropped. Notes that begin before the excerpt are dropped too.
    note.length = std::min(note.length, bars * kBar - note.step);
    if (note.step >= 0 && note.length > 0) excerpt.melody.push_back(note);
  }
  return excerpt;
}

Passage PassageOf(const Score& score, Role role) {
  switch (role) {
    case Role::Intro:
      return Excerpt(score.chorus, 0, kShortSectionBars);
    case Role::Break:
      return Excerpt(score.verse, 0, kShortSectionBars);
    case Role::Outro:
      return Excerpt(score.chorus, score.chorus.Bars() - kShortSectionBars, kShortSectionBars);
    case Role::Verse:
    case Role::Solo:
      return score.verse;
    case Role::Bridge:
      return score.bridge;
    case Role::Ending:
      // One bar of the tonic chord under a single note, the tonic an octave up.
      return {ParseChords("1", score.key), ParseMelody("a", 1)};
    default:
      return score.chorus;
  }
}

std::vector<Section> LayOut(const Score& score) {
  auto form = score.form;
  // Music that loops gets no ending, as its last bar leads back into its first.
  if (!score.loopPickup) form.push_back({Role::Ending, form.back().transpose, form.back().bpm});

  std::vector<Section> sections;
  for (const auto& entry : form) {
    const int start = sections.empty() ? 0 : sections.back().End();
    const auto repeat =
        std::count_if(sections.begin(), sections.end(), [&](const auto& other) { return other.role == entry.role; });
    sections.push_back({entry, start, static_cast<int>(repeat), PassageOf(score, entry.role)});
  }
  return sections;
}

}  // namespace

Arrangement Arrange(const Score& score) {
  Arrangement arrangement{.sections = LayOut(score), .swing = score.style.swing};
  for (const auto& section : arrangement.sections) {
    const Band band{score, section, arrangement.notes};
    PlayMelody(band);
    PlayBacking(band);
    PlayDrums(band);
  }
  return arrangement;
}

}  // namespace olvex::content
