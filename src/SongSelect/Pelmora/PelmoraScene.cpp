/*
 * Builds the tournament page around the course stored under PelmoraRanking::kCourseFile: a banner,
 * a card for each song, and the buttons to the standings and the course select. No component is
 * created here; the buttons act through the page's fade. Taking part first writes the medley name
 * and the preselected folder, then changes the scene, so that the course select finds both in
 * place.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Account/Ranking/RankingScroll.h"
#include "Common/HandOff/MedleySelection.h"
#include "Common/Image/DifficultyAppearance.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/SongData/SongData.h"
#include "Common/System/Find.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/Pelmora/Pelmora.h"

namespace olvex {
namespace {

void AddBanner(Object& root, const MedleyInfo& course) {
  Object& banner = ui::Panel(root, "Banner", {64, 148, 1792, 220}, ui::look::Edged(ui::look::kPlain, ui::kGold));
  ui::Hexagon(banner, "Emblem", {130, 110}, 164, ui::kGold.WithAlpha(0.16f), ui::kGold, 3);
  ui::Glyph(banner, {90, 68, 80, 80}, "Crown", ui::kGold);
  ui::Label(banner, "Course", {244, 34, 1480, 88}, course.medleyName, ui::kHeading.Sized(68));
  ui::Label(banner, "Rules", {246, 128, 1480, 50},
            Caption("Three songs on one gauge. Your best total is your entry; try as often as you like."),
            ui::kNote.Sized(28));
}

void AddStage(Object& root, int stage, const MedleySongData& song) {
  // Stages count from 0 in the code and from 1 on screen. The row is divided for three songs,
  // about 581 wide each, so the contents get about 525 between margins of 28.
  Object& card = ui::Panel(root, fmt::format("Stage {}", stage + 1), Rect{64, 392, 1792, 516}.Column(stage, 3, 24));
  const float width = card.rect.w - 56;
  // A song missing from the catalogue still gets its card, with its file name in place of the
  // display name.
  const auto* info = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(song.songFileName);
  const auto [difficulty, color] = DifficultyAppearance::GetAppearanceSetting(song.GetDifficulty());
  ui::Art(card, "Jacket", {28, 28, width, 340}, SongData::GetJacket(song.songFileName), Fit::Cover);
  ui::Label(card, "Number", {28, 386, 200, 40}, fmt::format("STAGE {}", stage + 1), ui::kEyebrow);
  // Starting 198 before the card's right edge with a width of 170 leaves the same margin of 28 as
  // on the left.
  ui::Pill(card, "Difficulty", {card.rect.w - 198, 386, 170, 40}, difficulty, color);
  ui::Label(card, "Name", {28, 432, width, 60}, info != nullptr ? info->displayName : song.songFileName,
            ui::kStrong.Sized(38));
}

/// Makes the course select open on the tournament's folder.
void PreselectFolder() {
  const auto folders = Grobal::Instance().cCourseGeneInfoMgr.GetOpenCourseGeneInfo();
  if (const auto* folder = FindBy(folders, &CourseGenreInfo::medleyFileName, PelmoraRanking::kCourseFile)) {
    // What is saved is the folder's position in the open list, so the third folder saves 2. The
    // pointer leads into the local list and is only good while that lives. If the course's folder
    // is not open, the earlier saved choice stays.
    Ssv3PlayerPlefs::SaveNewDanGeneID(static_cast<int>(folder - folders.data()));
  }
}

}  // namespace

void BuildPelmoraScene(Scene& scene) {
  ui::Page page(scene, "PELMORA", Caption("The tournament"));
  page.BackTo(SceneName::Menu);
  AddProfileHeader(page);
  tBGMPlayer::Instance().TitleMusicPlay();

  const MedleyInfo& course = MedleyInfoManager::GetMedeyInfo(PelmoraRanking::kCourseFile).at(0);
  // The final stage's jacket becomes the backdrop, so the course must have at least one song.
  page.backdrop.ShowDimmed(SongData::GetJacket(course.medleySongs.back().songFileName));
  AddBanner(page.root, course);
  for (int stage = 0; stage < std::ssize(course.medleySongs); ++stage)
    AddStage(page.root, stage, course.medleySongs[stage]);

  ui::LinkButton(page.root, "Standings", {ui::kActions.x, ui::kActions.y, 420, ui::kActions.h}, "Crown",
                 Caption("Tournament standings"))
      .OnTap(page.fade, &tFade::SceneChange, SceneName::PelmoraRanking);
  // Captures the fade itself, because the local page is gone by the time the button is tapped.
  ui::PrimaryButton(page.root, "Enter", ui::kPrimaryAction, Caption("TAKE PART")).OnTap([&fade = page.fade] {
    MedleySelection::medleyName = "DAN";
    PreselectFolder();
    fade.SceneChange(SceneName::MedleySelect);
  });
}

}  // namespace olvex
