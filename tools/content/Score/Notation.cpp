/*
 * Reads keys, chords and melodies from text into numbers on the step grid. Bars are words parted
 * by white space: ParseChords makes two chords of each, and ParseMelody hands each to ReadCells,
 * which divides it into notes. Melody notes stay as scale degrees, and Key::Interval turns a
 * degree into semitones above the tonic. Text that doesn't fit the notation ends in Reject, which
 * throws with the text quoted.
 */
#include "Score/Notation.h"

#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace olvex::content {
namespace {

// Three octaves of degrees. The position less 7 is the degree, so 'A' is -7, '1' is 0 and 'a' is
// 7.
constexpr std::string_view kDegrees = "ABCDEFG1234567abcdefg";

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::runtime_error(fmt::format("{}: \"{}\"", what, text));
}

// A leading '_' lowers the root by a semitone and makes the chord major, whatever the scale holds
// there.
Chord ParseChord(std::string_view word, const Key& key) {
  const bool flat = word.starts_with('_');
  const auto symbol = word.substr(flat ? 1 : 0);
  if (symbol.empty() || symbol[0] < '1' || symbol[0] > '7') Reject("not a chord", word);
  const auto quality = flat ? "M" : symbol.substr(1);

  Chord chord{.degree = symbol[0] - '1'};
  const int root = key.Interval(chord.degree) - (flat ? 1 : 0);
  if (quality.empty()) {
    // Without a quality, the chord stacks every other degree of the scale: "2" in a major key
    // gives 2, 5, 9 and 12.
    for (int tone = 0; tone < 4; ++tone) chord.tones[tone] = key.Interval(chord.degree + 2 * tone);
  } else if (quality == "M" || quality == "m") {
    // The fourth tone is a minor seventh, or the octave for a lowered chord.
    chord.tones = {root, root + (quality == "M" ? 4 : 3), root + 7, root + (flat ? 12 : 10)};
  } else {
    Reject("not a chord", word);
  }
  return chord;
}

/// Cuts a bar, or a bracket within one, into its equally long cells.
std::vector<std::string_view> Cells(std::string_view text) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    // A plain cell takes in the accidentals before its note, and a bracket runs to the first ')'.
    // So "1#4(5-)" gives "1", "#4" and "(5-)".
    end = text[start] == '(' ? text.find(')', start) : text.find_first_not_of("#_", start);
    if (end == std::string_view::npos) Reject("unfinished cell", text);
    cells.push_back(text.substr(start, end + 1 - start));
  }
  return cells;
}

// Shares `steps` equally among the cells: four cells in a bar get 4 steps each, and a bracket of
// two in one of them gives 2 each.
void ReadCells(std::string_view text, int step, int steps, std::vector<MelodyNote>& melody) {
  const auto cells = Cells(text);
  const int count = static_cast<int>(cells.size());
  if (count == 0 || steps % count != 0) Reject("the cells do not divide into sixteenths", text);
  const int length = steps / count;

  for (const auto cell : cells) {
    if (cell.front() == '(') {
      ReadCells(cell.substr(1, cell.size() - 2), step, length, melody);
    } else if (cell == "-") {
      // Lengthens the last note only if it ends right here, so '-' after a rest adds nothing. As
      // `melody` holds the earlier bars too, a note can be held over a bar line.
      if (!melody.empty() && melody.back().step + melody.back().length == step) melody.back().length += length;
    } else if (cell != ".") {
      const auto degree = kDegrees.find(cell.back());
      if (degree == std::string_view::npos) Reject("not a note", cell);
      const int accidental = cell.front() == '#' ? 1 : cell.front() == '_' ? -1 : 0;
      melody.push_back({step, length, static_cast<int>(degree) - 7, accidental});
    }
    step += length;
  }
}

}  // namespace

int Key::Interval(int degree) const {
  // Brings negative degrees into the scale as well: -1 in a major key has place 6 and gives 11 -
  // 12 = -1.
  const int place = (degree % 7 + 7) % 7;
  return scale[place] + (degree - place) / 7 * 12;
}

Key ParseKey(std::string_view text) {
  static const std::map<std::string, int> kTonics = {{"C", 0},  {"Db", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
                                                     {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11}};
  static const std::map<std::string, std::array<int, 7>> kScales = {{"major", {0, 2, 4, 5, 7, 9, 11}},
                                                                    {"minor", {0, 2, 3, 5, 7, 8, 10}},
                                                                    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                                                    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
                                                                    {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
  const auto words = Words(text);
  if (words.size() != 2 || !kTonics.contains(words[0]) || !kScales.contains(words[1])) Reject("not a key", text);
  return {kTonics.at(words[0]), kScales.at(words[1])};
}

std::vector<Chord> ParseChords(std::string_view text, const Key& key) {
  std::vector<Chord> chords;
  for (const auto& bar : Words(text)) {
    const auto comma = bar.find(',');
    chords.push_back(ParseChord(bar.substr(0, comma), key));
    // A bar with one chord stores it twice, because ChordAt and Bars count on two chords a bar.
    chords.push_back(comma == std::string::npos ? chords.back() : ParseChord(bar.substr(comma + 1), key));
  }
  return chords;
}

std::vector<MelodyNote> ParseMelody(std::string_view text, int bars) {
  const auto words = Words(text);
  // Chords and melody must cover the same bars, or a note could ask for a chord that isn't there.
  if (std::ssize(words) != bars) Reject(fmt::format("the chords ask for {} bars", bars), text);
  std::vector<MelodyNote> melody;
  for (int bar = 0; bar < bars; ++bar) ReadCells(words[bar], bar * kBar, kBar, melody);
  return melody;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace olvex::content
