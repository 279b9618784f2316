/*
 * Checks charts at two levels. The fixture builds a small chart by hand, so that single faults,
 * the written cells and the judge count can be tested exactly. The other tests load the real songs
 * and system files from the content source and compare the charts with the onsets found in the
 * music, the levels that random courses draw from, and the looping title cue.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "Build/Songbook.h"
#include "Chart/ChartCheck.h"
#include "Chart/ChartText.h"
#include "Chart/Charter.h"
#include "Chart/EightCharts.h"
#include "Chart/Onsets.h"

namespace olvex::content {
namespace {

using enum NoteKind;

const std::filesystem::path kSource = OLVEX_CONTENT_SOURCE;

/// Sixteen bars at 120 BPM, in which lanes 1 to 4 are open.
class ChartCheckTest : public testing::Test {
 protected:
  ChartCheckTest() {
    // Two chords fill a bar. A bar has 16 steps, so at 120 BPM it lasts two seconds and a step an
    // eighth of a second.
    arrangement_.sections.push_back({{.bpm = 120}, 0, 0, {.chords = std::vector<Chord>(32)}});
    // There is one lane entry for every two steps, plus one for the end: 256 / 2 + 1 = 129. Lane 0
    // has no width and so counts as hidden.
    chart_.lanes.assign(129, {.position = {9, -3, -1, 1, 3}, .width = {0, 2, 2, 2, 2}});
  }

  // Returns the message of the fault, or an empty string when the chart passes. The notes replace
  // those of the call before, but changes to the lanes stay.
  std::string FaultOf(std::vector<ChartNote> notes, const ChartOrder& order = {"Hard", 70}) {
    chart_.notes = std::move(notes);
    try {
      CheckChart(chart_, arrangement_, order);
      return "";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }

  Arrangement arrangement_;
  Chart chart_;
};

TEST_F(ChartCheckTest, RejectsWhatCannotBePlayed) {
  // Entry 50 stands for step 100, which lies inside the long note that runs from step 96 to 104 in
  // lane 4.
  chart_.lanes[50].width[4] = 0;
  // Entry 60 stands for step 120, where lane 2 now comes within half a unit of lane 1 and overlaps
  // it.
  chart_.lanes[60].position[2] = -2.5;
  const std::pair<std::vector<ChartNote>, const char*> cases[] = {
      {{{Tap, 4, 1}}, "first second"},
      {{{Long, 16, 1, 0}}, "not closed"},
      {{{Long, 250, 1, 16}}, "not closed"},
      {{{Tap, 16, 0}}, "hidden lane"},
      {{{OneOfFive, 16}}, "hidden lane"},
      {{{Long, 96, 4, 8}}, "hidden lane"},
      {{{Tap, 120, 1}}, "covers"},
      {{{Long, 16, 1, 8}, {Tap, 20, 1}}, "too close"},
      {{{Tap, 16, 1}, {Hazard, 16, 1}}, "too close"},
      {{{Long, 16, 1, 8}, {Tap, 20, 2}, {Tap, 20, 3}}, "2 fingers"}};
  for (const auto& [notes, fault] : cases) EXPECT_THAT(FaultOf(notes), testing::HasSubstr(fault));
  // The long note and one tap at step 20 take exactly two fingers, and a choice among four leaves
  // out the hidden lane, so this chart is accepted.
  EXPECT_EQ(FaultOf({{Long, 16, 1, 8}, {Tap, 20, 2}, {OneOfFour, 32}}), "");
}

TEST_F(ChartCheckTest, PoolsGrowOnlyWithTheirOwnFlag) {
  std::vector<ChartNote> hazards;
  // Up to four hazards share a step: 71 make 17 full rows and one of three. The doubling below
  // then spreads the rows over the even steps from 32 to 66.
  for (int index = 0; index < 71; ++index) hazards.push_back({Hazard, 16 + index / 4, 1 + index % 4});
  for (auto& hazard : hazards) hazard.step *= 2;
  EXPECT_THAT(FaultOf(hazards, {"Hard", 70, "Hl"}), testing::HasSubstr("pools"));
  EXPECT_EQ(FaultOf(hazards, {"Hard", 70, "Dhl"}), "");
}

TEST_F(ChartCheckTest, WritesTheCellsThatThePlayReads) {
  chart_.notes = {{Tap, 16, 1}, {Tap, 16, 3}, {Long, 20, 2, 4}, {Hold, 24, 4}, {Hazard, 24, 1}, {TwoOfFive, 28}};
  chart_.glitches[30] = 'x';
  arrangement_.swing = true;
  // The cells are the step, the taps, the long notes, then holds and hazards together. The long
  // note from step 20 closes with c at 24, whereas c in the tap cell at 28 is the choice of two
  // from five.
  EXPECT_EQ(NoteText(chart_, arrangement_), "16,13,n,n\n20,n,2,n\n24,n,c,4b\n28,c,n,n\n30.5,x,n,n\n");
  EXPECT_EQ(JudgeUnits(chart_, {}), 7);
  EXPECT_EQ(JudgeUnits(chart_, {.flags = "Dmg"}), 8);
}

TEST(Charts, ALevelThatTheMusicCannotBearIsRefused) {
  const auto ballad = LoadSong(kSource / "songs/PaperLanterns.toml", kSource);
  EXPECT_THROW(MakeChart(ballad.score, ballad.arrangement, {"Insanity", 169}), std::runtime_error);
}

TEST(Charts, EveryPressFallsOnSomethingHeardAndEveryCellIsUsed) {
  std::set<NoteKind> kinds;
  std::set<char> glitches;
  for (const auto& song : LoadSongs(kSource)) {
    const auto onsets = FindOnsets(song.arrangement);
    for (const auto& chart : song.charts) {
      for (const auto& note : chart.notes) {
        kinds.insert(note.kind);
        // A note that asks for two presses needs at least two notes starting in the music at that
        // step.
        ASSERT_GE(onsets[note.step].notes, note.Presses()) << song.score.name << " at step " << note.step;
      }
      for (const auto& [step, letter] : chart.glitches) glitches.insert(letter);
    }
  }
  // The sets gather over all songs, so one use anywhere is enough. They are sorted, which makes
  // the expected order that of the enumerators and letters.
  EXPECT_THAT(kinds, testing::ElementsAre(Tap, Long, Hold, Hazard, OneOfFour, OneOfFive, TwoOfFive));
  EXPECT_THAT(glitches, testing::ElementsAre('r', 'w', 'x', 'y', 'z'));
}

TEST(Charts, EveryRandomCourseHasTheTwentyChartsThatOpenIt) {
  std::vector<int> levels;
  for (const auto& song : LoadSongs(kSource)) {
    for (const auto& order : song.score.charts) {
      if (!order.labId) levels.push_back(order.level);
    }
  }
  // Both ends belong to a band. The bands overlap from 120 upwards, so a chart of level 132 counts
  // for two of them.
  constexpr std::pair<int, int> kBands[] = {{10, 30},   {40, 50},   {60, 70},   {80, 90},   {100, 115}, {120, 134},
                                            {130, 139}, {135, 144}, {140, 149}, {145, 154}, {150, 159}, {155, 163}};
  for (const auto& band : kBands) {
    const auto inBand = [&](int level) { return level >= band.first && level <= band.second; };
    EXPECT_GE(std::count_if(levels.begin(), levels.end(), inBand), 20) << "from level " << band.first;
  }
}

TEST(Charts, EightChartsFallOnTheTitleMusicInEveryPhase) {
  constexpr int kPhase = 8 * kBar;
  const auto title = LoadSong(kSource / "system/title_Olvex_start_1loop.toml", kSource);
  const auto onsets = FindOnsets(title.arrangement);
  EXPECT_EQ(title.score.loopPickup, 3) << "the first phase starts three bars into the cue";

  const auto charts = ReadEightCharts(kSource / "system/eight.toml");
  EXPECT_EQ(charts.size(), 23u);
  for (const auto& [name, text] : charts) {
    // Charts whose name starts with Note span eight bars and the others four.
    const int period = name.starts_with("Note") ? kPhase : kPhase / 2;
    for (const auto& row : Words(text)) {
      ASSERT_LT(std::stoi(row), period) << name;
      // The number before the first comma is the step within the period. It is tried again one
      // period later, and so on to the end of the cue, because the chart may start in any
      // repetition.
      for (int step = std::stoi(row); step < title.arrangement.Steps(); step += period) {
        EXPECT_GT(onsets[step].notes, 0) << name << " at step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace olvex::content
