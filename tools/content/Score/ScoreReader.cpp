/*
 * Builds a Score from a TOML file and the style file that it names. The order matters: the style
 * is read before the score's own programs and patterns replace parts of it, and the key before the
 * passages, whose chords are worked out from it. The form starts from the song's tempo, and the
 * charts take the song's flags. Values that a file may leave out get defaults, while text that
 * can't be understood throws.
 */
#include "Score/ScoreReader.h"

#include <algorithm>
#include <regex>

#include "Score/Toml.h"

namespace olvex::content {
namespace {

/// Song-wide gimmicks are kept from the charts that people learn on.
constexpr int kLowestGimmickLevel = 120;

// The list follows the order of Energy: calm, driving, full. A missing entry becomes an empty
// pattern, which the players take as silence. Spaces are only there for the reader and are removed
// before the length is checked.
Patterns ReadPatterns(TomlView play) {
  Patterns patterns;
  for (std::size_t energy = 0; energy < patterns.size(); ++energy) {
    auto& pattern = patterns[energy] = play[energy].value_or(std::string());
    std::erase(pattern, ' ');
    // Patterns repeat from the start of a section, so a length that isn't whole beats would drift
    // against the bar's accents.
    if (pattern.size() % kBeat != 0) throw std::runtime_error("not a whole number of beats: " + pattern);
  }
  return patterns;
}

Instrument ReadInstrument(TomlView table) {
  // A voice without a table is left not present, and Band::Play drops its notes.
  if (!table) return {};
  return {true, Required<int>(table, "program"), table["level"].value_or(0.0), table["centre"].value_or(60),
          ReadPatterns(table["play"])};
}

Style ReadStyle(const std::filesystem::path& file) {
  const auto document = ReadToml(file);
  const TomlView root(document);
  Style style;
  // The names stand in the order of Voice, so the same index serves both arrays.
  for (int voice = 0; voice < kVoices; ++voice) style.instruments[voice] = ReadInstrument(root[kVoiceNames[voice]]);
  for (const auto line : Elements(root["kit"])) {
    style.drums.push_back({Required<int>(line, "key"), line["velocity"].value_or(100), ReadPatterns(line["play"])});
  }
  for (const auto key : Elements(root["fill"])) style.fill.push_back(key.value_or(0));
  // PlayFill picks its drums by index and needs at least one, so an empty list gets this default.
  if (style.fill.empty()) style.fill = {38, 38, 50, 48, 47, 45, 43, 41};
  style.roll = root["roll"].value_or(style.roll);
  style.voicing = root["voicing"].value_or("triads");
  style.swing = root["swing"].value_or(false);
  style.pump = root["pump"].value_or(false);
  style.reverb = root["reverb"].value_or(style.reverb);
  return style;
}

/// A score may swap the style's instruments and patterns for its own.
void Personalise(Style& style, TomlView score) {
  for (int voice = 0; voice < kVoices; ++voice) {
    auto& instrument = style.instruments[voice];
    // Only the program and the patterns change. A voice that the style lacks stays absent even if
    // the score names it here.
    if (const auto program = score["programs"][kVoiceNames[voice]].value<int>()) instrument.program = *program;
    if (const auto play = score["patterns"][kVoiceNames[voice]]) instrument.play = ReadPatterns(play);
  }
}

Passage ReadPassage(TomlView table, const Key& key) {
  Passage passage{.chords = ParseChords(Required<std::string>(table, "chords"), key)};
  // Intro, break and outro are cut from four bars of the chorus or verse, and a shorter passage
  // would make Excerpt read past its chords.
  if (passage.Bars() < 4) throw std::runtime_error("a passage needs at least four bars");
  passage.melody = ParseMelody(Required<std::string>(table, "melody"), passage.Bars());
  return passage;
}

/// A change of key or tempo holds from its section on.
std::vector<FormEntry> ReadForm(const std::string& text, double bpm) {
  static const std::map<std::string, Role> kRoles = {
      {"intro", Role::Intro}, {"verse", Role::Verse}, {"bridge", Role::Bridge}, {"chorus", Role::Chorus},
      {"break", Role::Break}, {"solo", Role::Solo},   {"finale", Role::Finale}, {"outro", Role::Outro}};
  // A role, then an optional signed change of key and an optional tempo, as in "chorus+2@140".
  static const std::regex kEntry(R"(([a-z]+)([+-]\d+)?(?:@(\d+))?)");

  std::vector<FormEntry> form;
  // Declared outside the loop so that each section inherits the key and tempo of the one before.
  FormEntry entry{.bpm = bpm};
  for (const auto& word : Words(text)) {
    std::smatch match;
    if (!std::regex_match(word, match, kEntry) || !kRoles.contains(match[1])) {
      throw std::runtime_error("not a section: " + word);
    }
    entry.role = kRoles.at(match[1]);
    // Changes of key add up, while a tempo replaces the last: "verse chorus+2 outro-2" ends back
    // at 0.
    if (match[2].matched) entry.transpose += std::stoi(match[2]);
    if (match[3].matched) entry.bpm = std::stod(match[3]);
    if (entry.bpm <= 0) throw std::runtime_error("the tempo must be above 0");
    form.push_back(entry);
  }
  // LayOut takes the ending's key and tempo from the last entry, so there must be one.
  if (form.empty()) throw std::runtime_error("the form is empty");
  return form;
}

// Words that aren't listed throw instead of being ignored, so a misspelt gimmick is noticed.
Gimmicks ReadGimmicks(TomlView text) {
  static const std::map<std::string, bool Gimmicks::*> kNames = {{"dice", &Gimmicks::dice},
                                                                 {"ghosts", &Gimmicks::ghosts},
                                                                 {"glitch", &Gimmicks::glitch},
                                                                 {"waves", &Gimmicks::waves},
                                                                 {"still", &Gimmicks::still}};
  Gimmicks gimmicks;
  for (const auto& word : Words(text.value_or(""))) {
    if (!kNames.contains(word)) throw std::runtime_error("not a gimmick: " + word);
    gimmicks.*kNames.at(word) = true;
  }
  return gimmicks;
}

std::vector<ChartOrder> ReadCharts(TomlView root, const std::string& flags) {
  std::vector<ChartOrder> charts;
  for (const auto element : Elements(root["levels"])) {
    // A level's place in the list picks its difficulty, so a fifth would have no name.
    if (charts.size() == kDifficulties.size()) throw std::runtime_error("there are only four difficulties");
    const int level = element.value_or(0);
    // At level 115 a chart gets no gimmicks, at 120 all of the song's.
    const auto gimmicks = level >= kLowestGimmickLevel ? ReadGimmicks(root["gimmicks"]) : Gimmicks{};
    charts.push_back({kDifficulties[charts.size()], level, flags, gimmicks});
  }
  for (const auto lab : Elements(root["lab"])) {
    // Lab charts follow the regular ones and have their own flags and gimmicks, whatever their
    // level. Only they carry an id.
    charts.push_back({Required<std::string>(lab, "name"), Required<int>(lab, "level"), lab["flags"].value_or(""),
                      ReadGimmicks(lab["gimmicks"]), Required<int>(lab, "id")});
  }
  return charts;
}

}  // namespace

Score ReadScore(const std::filesystem::path& file, const std::filesystem::path& styles) {
  const auto document = ReadToml(file);
  const TomlView root(document);

  Score score;
  score.name = file.stem().string();
  score.loopPickup = root["loop-pickup"].value<int>();
  // Music that loops needs no id, title or composer: the id stays 0 and the texts empty.
  if (!score.loopPickup) {
    score.id = Required<int>(root, "id");
    score.title = Required<std::string>(root, "title");
    score.composer = Required<std::string>(root, "composer");
  }
  score.flags = root["flags"].value_or("");
  score.style = ReadStyle(styles / (Required<std::string>(root, "style") + ".toml"));
  Personalise(score.style, root);
  score.key = ParseKey(Required<std::string>(root, "key"));
  score.verse = ReadPassage(root["verse"], score.key);
  score.bridge = ReadPassage(root["bridge"], score.key);
  score.chorus = ReadPassage(root["chorus"], score.key);
  score.form = ReadForm(Required<std::string>(root, "form"), Required<double>(root, "bpm"));
  score.charts = ReadCharts(root, score.flags);
  return score;
}

}  // namespace olvex::content
