/*
 * Collects the folders of a course family and draws one folder per cell. A folder's award id
 * decides the layout: with a glyph, the time limit is shown beside it and the title moves up to
 * make room.
 */
#include "SongSelect/Course/MedleyGeneCell.h"

#include "Common/HandOff/MedleySelection.h"
#include "Common/InfoData/GenreInfoManager.h"
#include "Common/Ui/Buttons.h"
#include "SongSelect/TimeLimit.h"

namespace olvex {
namespace {

// Any other id, "emblem" included, yields an empty name, which UpdateContent treats as a folder
// without an award line.
std::string_view AwardGlyph(std::string_view unlockId) {
  if (unlockId == "icon") return "Ui/Glyph/Person";
  if (unlockId == "song") return "Ui/Glyph/Note";
  return unlockId == "achievement" ? "Ui/Glyph/Tag" : "";
}

}  // namespace

std::vector<MedleyGeneItemData> CourseFolders(std::string_view medleyName) {
  std::vector<MedleyGeneItemData> folders;
  if (medleyName == "DAN") {
    for (const CourseGenreInfo& genre : GenreInfoManager::GetMedleyGenre()) {
      folders.push_back({genre.genreName, genre.medleyFileName, genre.isLife, genre.unlockId, genre.timeLimit});
    }
    return folders;
  }
  GenreInfoManager genres;
  genres.ReadGenreInfo();
  for (const MedleyGenreInfo& genre :
       medleyName == MedleySelection::kNewDan ? genres.GetNewDanGenre() : genres.GetMedleyEventGenre(medleyName)) {
    // TimeLimit stays empty for these folders; only the DAN family above fills it.
    folders.push_back({genre.genreName, genre.medleyFileName, genre.isLife, genre.unlockId});
  }
  return folders;
}

MedleyGeneCell::MedleyGeneCell()
    : title_(ui::Marquee(object(), "Title", {28, 0, 310, 56}, ui::kStrong.Sized(30))),
      unlockIconSprite_(ui::Art(object(), "Award", {28, 60, 28, 28})),
      limitTxt_(ui::Label(object(), "Limit", {66, 58, 260, 32}, {}, ui::kNote.Sized(22))) {
  object().Add<Shape>(ui::look::kPlain);
  unlockIconSprite_.color = ui::kGold;
}

void MedleyGeneCell::UpdateContent(const MedleyGeneItemData& item) {
  const std::string_view award = AwardGlyph(item.UnlockId);
  ui::SetSelected(object(), IsSelected());
  title_.TextChangeAuto(item.Title);
  title_.text.SetPaint(IsSelected() ? ui::kText : ui::kQuiet);
  // Without an award line the 56 high title sits at 22 in the 100 high cell, which leaves 22 above
  // and below it.
  title_.object().Parent()->rect.y = award.empty() ? 22 : 6;
  unlockIconSprite_.SetSprite(award);
  limitTxt_.SetText(award.empty() ? "" : TimeLimitText(item.TimeLimit));
}

}  // namespace olvex
