/*
 * Builds the strip at the top of a result and fills it for the play that was handed over.
 * `AddSongFrame` lays out the parts for all kinds of play at once and hides those that just some
 * of them need. `ShowHandOff` reads the play mode and picks one `Show`, which switches its own
 * parts on and fills them. Apart from a lab chart's difficulty label no part is switched off
 * again, so a second `Show` of another kind would leave parts of the first in view.
 */
#include "Result/Frame/SongDataFrameController.h"

#include <optional>

#include "Common/Image/DifficultyAppearance.h"
#include "Common/InfoData/ChartLabManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tLevelConverters.h"
#include "Game/GameScripts/PlayMode.h"

namespace olvex {
namespace {

using JacketData = SongDataFrameController::JacketData;

/// Without `color` the frame keeps its own.
void Fill(const JacketData& slot, std::string_view songName, std::optional<Color> color) {
  // Slots are built hidden, so filling one is also what brings it into view.
  slot.frame.object().SetActive(true);
  if (color) slot.frame.style.fill = *color;
  slot.jacket.SetSprite(SongData::GetJacket(songName));
}

// The jacket is a child of the frame and inset by 4, so the frame's fill shows as a border around
// it, and hiding the frame hides both.
JacketData JacketSlot(Object& parent, std::string name, Rect rect) {
  Shape& frame = ui::Box(parent, std::move(name), rect, ui::kLine);
  frame.object().SetActive(false);
  return {ui::Art(frame.object(), "Jacket", frame.object().Area().Inset(4), {}, Fit::Cover), frame};
}

std::vector<JacketData> CourseSlots(Object& strip, int count) {
  // Makes columns 174 wide with gaps of 12: three songs take 546 and four take 732. The row ends
  // 28 short of the strip's right edge.
  const float width = 186.0f * count - 12;
  const Rect row{strip.rect.w - 28 - width, 22, width, strip.rect.h - 44};
  std::vector<JacketData> slots;
  slots.reserve(count);
  for (int i = 0; i < count; ++i)
    slots.push_back(JacketSlot(strip, fmt::format("Song{}", i + 1), row.Column(i, count, 12)));
  return slots;
}

}  // namespace

void SongDataFrameController::ShowHandOff() const {
  const ResultParameter& play = ResultParameter::Instance();
  const auto& common = play.GetCommonParam();
  const PlayModes mode = play.GetPlayMode();
  if (mode == PlayModes::Medley || mode == PlayModes::NewDan) {
    const std::span songs = play.GetMedleyParam().cMedleyData;
    // `first` has undefined behaviour for a count beyond the span, so the course length is clamped
    // before it gets there.
    ShowCourse(common.displaySongName, mode, songs.first(std::clamp(CourseLength(), 0, kMaxCourseSongs)));
  } else if (mode == PlayModes::ChartLab) {
    ChartLabManager charts;
    charts.ReadChartLabInfo();
    const ChartLabInfo* chart = charts.FindChartLabInfo(common.songId);
    // Title and chart name come from the hand-off, so a chart that is not in the list lacks
    // nothing but the file id for its jacket.
    ShowChartLab(common.displaySongName, chart ? chart->songFileId : "", play.GetChartLabParam().chartDiff);
  } else {
    // All remaining modes land here and are shown as a single song. The lookup may find nothing,
    // and the rest of the strip is filled all the same.
    const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(common.songId);
    ShowSong(common.displaySongName, song ? song->songName : "", common.diffLevel, common.eDiff, common.diffId);
  }
}

void SongDataFrameController::ShowHeading(std::string_view title, std::string_view label, Color color) const {
  refs_.cSongText.TextChangeAuto(title);
  refs_.diffText.text.SetText(label);
  refs_.diffText.SetColor(color);
}

void SongDataFrameController::ShowSong(std::string_view title, std::string_view songName, int level, Difficulty eDiff,
                                       std::string_view diffId) const {
  // One lookup colours the label, the jacket frame and the level, which keeps the three alike.
  const auto [label, color] = DifficultyAppearance::GetAppearanceSetting(eDiff, diffId);
  ShowHeading(title, label, color);
  Fill(refs_.song, songName, color);
  refs_.levelText.object().SetActive(true);
  refs_.levelText.text.SetRichText(tLevelConverters::LevelText(level));
  refs_.levelText.SetColor(color);
}

void SongDataFrameController::ShowChartLab(std::string_view title, std::string_view songName,
                                           std::string_view chartName) const {
  // A lab chart stands beside the difficulties, so it is named and not labelled or coloured as one.
  refs_.cSongText.TextChangeAuto(title);
  // The label is the one optional part that is built visible, so it has to be switched off here.
  refs_.diffText.object().SetActive(false);
  Fill(refs_.song, songName, std::nullopt);
  refs_.chartName.object().SetActive(true);
  refs_.chartName.text.SetText(chartName);
}

void SongDataFrameController::ShowCourse(std::string_view title, PlayModes playmode,
                                         std::span<const CourseSong> songs) const {
  ShowHeading(title, playmode == PlayModes::NewDan ? "DAN COURSE" : "MEDLEY", ui::kGold);
  refs_.courseMark.SetActive(true);
  // Three songs take the first set and any other number falls to the set of four. The check below
  // then turns away what does not fit: two songs would leave the title and the course mark without
  // jackets, and no index runs past the slots.
  const auto& slots = songs.size() == refs_.cJacketData.size() ? refs_.cJacketData : refs_.cJacketData4Song;
  if (slots.size() != songs.size()) return;
  for (size_t i = 0; i < songs.size(); ++i) {
    Fill(slots[i], songs[i].songName,
         DifficultyAppearance::GetAppearanceSetting(songs[i].eDiff, songs[i].diffId).diffColor);
  }
}

SongDataFrameController& AddSongFrame(Object& parent, Rect rect) {
  Object& strip = ui::Panel(parent, "SongFrame", rect);
  const float middle = rect.h / 2;
  // Shares its centre with the song jacket below, whose slot runs from 28 for 192 and so has its
  // middle at 124.
  Object& courseMark = ui::Hexagon(strip, "CourseMark", {124, middle}, 130, ui::kInk, ui::kGold, 3).object();
  ui::Glyph(courseMark, courseMark.Area().Centred(62, 62), "Crown", ui::kGold);
  // The level and the chart name overlap at the right end of the strip, so at most one of them may
  // be switched on.
  const ui::Badge level = ui::LevelBadge(strip, "Level", {rect.w - 106, middle}, 126);
  const ui::Badge chart = ui::Pill(strip, "ChartName", {rect.w - 340, middle - 36, 300, 72}, {}, ui::kRaised);
  for (Object* part : {&courseMark, &level.object(), &chart.object()}) part->SetActive(false);
  return strip.Add<SongDataFrameController>({
      .cSongText = ui::Marquee(strip, "SongTitle", {248, 22, 760, 76}, ui::kStrong.Sized(52)),
      .diffText = ui::Pill(strip, "Difficulty", {248, 104, 210, 46}),
      .levelText = level,
      .chartName = chart,
      .song = JacketSlot(strip, "Song", {28, 16, 192, rect.h - 32}),
      .courseMark = courseMark,
      .cJacketData = CourseSlots(strip, 3),
      .cJacketData4Song = CourseSlots(strip, 4),
  });
}

}  // namespace olvex
