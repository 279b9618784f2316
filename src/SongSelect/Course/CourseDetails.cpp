/*
 * Shows the selected course beside the list: its stages, and below them either a note about the
 * shared gauge or a table of life costs. All rows and both panels are created once in the
 * constructor, and Show only fills them and switches them on or off.
 */
#include "SongSelect/Course/CourseDetails.h"

namespace olvex {

// Both panels take the same place under the stages, which works because Show turns on exactly one
// of them.
CourseDetails::CourseDetails(Object& parent, Rect rect)
    : root_(parent.AddChild("Details", rect)),
      gaugeMedley_(root_.AddChild("GaugeMedley", {0, 366, rect.w, 130})),
      lifeMedley_(root_.AddChild("LifeMedley", {0, 366, rect.w, 130})) {
  // Four rows are enough for the longest course that StagesOf accepts. At a pitch of 88 the last
  // one ends at 344, just above the rule at 354.
  for (int i = 0; i < 4; ++i) {
    Object& row = root_.AddChild(fmt::format("Stage {}", i + 1), {0, 88.0f * i, rect.w, 80});
    ui::Label(row, "Number", {0, 0, 200, 32}, fmt::format("STAGE {}", i + 1), ui::kEyebrow.Sized(20));
    rows_.push_back({row, ui::Marquee(row, "Title", {0, 34, rect.w, 42}, ui::kStrong.Sized(28)),
                     ui::Pill(row, "Difficulty", {rect.w - 140, 0, 140, 32})});
  }
  ui::Rule(root_, {0, 354, rect.w});
  ui::Label(gaugeMedley_, "Text", gaugeMedley_.Area(),
            Caption("Three songs share one gauge. The course ends if it runs out."), ui::kNote.Wrapped());

  // The first two judgements share a word and differ only in paint. The order matters, since Show
  // matches the labels to the damage values by index.
  constexpr std::array<std::pair<const char*, Paint>, 5> kJudges{
      {{"JUST", ui::kRainbow}, {"JUST", ui::kGold}, {"GOOD", ui::kGreen}, {"OK", ui::kBlue}, {"MISS", ui::kQuiet}}};
  ui::Label(lifeMedley_, "Caption", {0, 4, rect.w, 30}, Caption("LIFE FOR EACH JUDGEMENT"),
            ui::kEyebrow.Sized(20).Spaced(0.06f));
  for (int i = 0; i < std::ssize(kJudges); ++i) {
    const Rect column = lifeMedley_.Area().Column(i, kJudges.size());
    ui::Label(lifeMedley_, "Judge", {column.x, 44, column.w, 30}, kJudges[i].first,
              ui::kNumber.Sized(22).Painted(kJudges[i].second).Centred());
    damage_.push_back(&ui::Label(lifeMedley_, fmt::format("Damage {}", i + 1), {column.x, 76, column.w, 40}, {},
                                 ui::kNumber.Sized(26).Centred()));
  }
}

void CourseDetails::Show(const CourseItemData* course) const {
  root_.SetActive(course != nullptr);
  if (course == nullptr) return;
  for (size_t i = 0; i < rows_.size(); ++i) {
    // A course of three songs hides the fourth row, and a longer one shown later brings it back.
    rows_[i].root.SetActive(i < course->songs.size());
    if (i >= course->songs.size()) continue;
    const CourseItemData::Song& song = course->songs[i];
    // The songs of a random course are drawn only when it starts, so there is no difficulty to
    // name yet.
    const bool isDrawn = course->kind == CourseItemData::Kind::Random;
    rows_[i].title.TextChangeAuto(song.title);
    rows_[i].difficulty.text.SetText(isDrawn ? "RANDOM" : song.appearance.diffText);
    rows_[i].difficulty.SetColor(isDrawn ? ui::kLine : song.appearance.diffColor);
  }
  gaugeMedley_.SetActive(course->kind == CourseItemData::Kind::Medley);
  lifeMedley_.SetActive(!gaugeMedley_.IsActiveSelf());
  // Label i takes entry i + 1: the first reads damage[1] and the last damage[5]. Entry 0 is not
  // shown.
  for (size_t i = 0; i < damage_.size(); ++i) damage_[i]->SetText(fmt::format("x{}", course->dan.damage[i + 1]));
}

}  // namespace olvex
