/*
 * Reads every chart when a play is set up, so that a draw only picks one and returns a reference,
 * good for as long as this object lives.
 */
#include "Eight/Rules/EightCharts.h"

#include <fmt/format.h>

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/ReadCSV.h"
#include "Eight/Rules/PhaseTiming.h"

namespace olvex {
namespace {

using Chart = EightCharts::Chart;

Chart Read(const std::string& name) { return tNoteInfo::GetNoteInfos(ReadCSV::CsvRead("EightNotes/" + name)); }

Chart PlayedTwice(const Chart& half) {
  Chart whole = half;
  for (tNoteInfo note : half) {
    // Half a phase is 16 beats, about 5.647 s, so a note at 1 s returns at 6.647 s.
    note.timingSec += PhaseTiming::interval / 2;
    whole.push_back(std::move(note));
  }
  return whole;
}

}  // namespace

EightCharts::EightCharts(int gameLevel) {
  // Has to come before the first read, which converts by this tempo.
  SelectToGameDatas::BpmInformations = {{0, PhaseTiming::kBpm}};
  const char* set = gameLevel == 1 || gameLevel == 2 ? "Normal" : "Master";
  for (std::size_t i = 0; i < noteInfosLoopMaster_.size(); ++i) {
    noteInfosLoopMaster_[i] = PlayedTwice(Read(fmt::format("{}/Note{}", set, i)));
  }
  notesInfosKabe_ = Read("NoteKabe");
  notesInfosLD_ = Read("NoteMozi");
  notesInfosThear_ = Read("NoteThear");
}

const Chart& EightCharts::Draw(int ihen) {
  if (ihen == Ihen::WallChart) return notesInfosKabe_;
  if (ihen == Ihen::LetterChart) return notesInfosLD_;
  if (ihen == Ihen::StrangeChart) return notesInfosThear_;
  static constexpr std::array kLoops{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The history starts as zeros, so loop 0 cannot come up in the first five loop draws.
  return noteInfosLoopMaster_[chartHistory_.From(kLoops)];
}

}  // namespace olvex
