/*
 * Lays out the course select and connects its parts. The widgets come first, because
 * MedleySelectManager and Ms2Input hold references to them; the manager comes before the input,
 * which refers to it; the taps are connected last, when both exist. The side panel's buttons act
 * on the selected course, and the window holds the settings made before play.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/Course/Ms2Input.h"
#include "SongSelect/PlayOptions.h"

namespace olvex {
namespace {

// The three areas stand 16 apart: folders end at 424 and courses start at 440, courses end at 1404
// and the side panel starts at 1420.
constexpr Rect kFolders{40, 114, 384, 966};
constexpr Rect kCourses{440, 114, 964, 966};
constexpr Rect kSide{1420, 148, 468, 900};

// Only the kNewDan family gets the DAN caption; every other name, "DAN" included, reads MEDLEY.
Caption FamilyCaption() {
  return MedleySelection::medleyName == MedleySelection::kNewDan ? Caption("DAN COURSE") : Caption("MEDLEY");
}

}  // namespace

void BuildMedleySelectScene(Scene& scene) {
  ui::Page page(scene, "COURSE", FamilyCaption());
  page.BackTo(SceneName::Menu);
  AddProfileHeader(page);

  Object& side = ui::Panel(page.root, "Side", kSide);
  // The two switches share this strip, which ends at 626. Ranking reuses its size 94 lower, at
  // 640, so a gap of 14 remains.
  constexpr Rect kOptions{28, 546, 412, 80};
  Button& strict = ui::TextButton(side, "ExJudge", kOptions.Column(0, 2, 12), Caption("STRICT JUST"));
  Button& mirror = ui::TextButton(side, "Mirror", kOptions.Column(1, 2, 12), Caption("MIRROR"));
  Button& ranking = ui::TextButton(side, "Ranking", kOptions.Moved(0, 94), "RANKING");
  Button& start = ui::PrimaryButton(side, "Start", {28, 746, 412, 126}, "START");

  ui::Modal& window = ui::Window(page.root, "Setting", {1240, 730}, "COURSE");
  Object& body = window.Body();
  // Songs and RandomLife cover the same area on purpose. SettingOpen activates one and deactivates
  // the other, depending on the kind of course.
  Object& songs = body.AddChild("Songs", {0, 0, body.rect.w, 250});
  Object& random = body.AddChild("RandomLife", {0, 0, body.rect.w, 250});
  const auto life = ui::Stepper(random, "Life", {0, 10, body.rect.w, 88}, Caption("Life"));
  ui::Label(random, "TitleCaption", {0, 140, 420, 72}, Caption("Title for clearing it"), ui::kStrong.Sized(28));
  const auto speed = ui::Stepper(body, "Speed", {0, 290, body.rect.w, 88}, Caption("Note speed"));
  ui::Art(body, "BlueBox", {0, 458, 80, 80}, "Ui/BlueBox");

  // One object carries both the manager and the input component.
  Object& root = page.root.AddChild("MedleySelectMgr", Rect{});
  auto& manager = root.Add<MedleySelectManager>({
      .fade = page.fade,
      .backspr = page.backdrop,
      .folders = ui::List<MedleyGeneItemData>(
          page.root, "Folders", kFolders, {.cell = MedleyGeneCell::kSize, .anchor = 0.3f}, ui::CellOf<MedleyGeneCell>),
      .courses =
          ui::List<CourseItemData>(page.root, "Courses", kCourses,
                                   {.cell = CourseCell::kSize, .gap = 16, .anchor = 0.3f}, ui::CellOf<CourseCell>),
      .emptyNote = ui::EmptyNote(page.root, "Empty", kCourses, "Note", Caption("There are no courses here.")),
      .details = CourseDetails(side, {28, 30, 412, 500}),
      .startButton = start,
      .judgeAdCg = strict.object(),
      .mirrorCg = mirror.object(),
      .lifeText = life.value,
      .randomAchieve = TitlePlate(random, "RandomAchieve", {body.rect.w - 640, 140, 640, 70}),
  });
  auto& input = root.Add<Ms2Input>({
      .songSelectMgr = manager,
      .setting = window,
      .settingSongName = window.Title(),
      .songSetting = songs,
      .settingJackets = CourseJackets(songs, songs.Area()),
      .randomLifeSetting = random,
      .speedText = speed.value,
      .blueBoxTxt = ui::Label(body, "BlueBoxCount", {96, 458, 200, 80}, {}, ui::kNumber),
  });

  strict.OnTap(manager, &MedleySelectManager::ModChange, PlayOptions::kExJudge);
  mirror.OnTap(manager, &MedleySelectManager::ModChange, PlayOptions::kMirror);
  // The two numbers are the index steps passed to LifeLevelChange for down and up, not amounts of
  // life.
  life.OnStep(manager, &MedleySelectManager::LifeLevelChange, -1, 1);
  ranking.OnTap(input, &Ms2Input::RankingOpen);
  // Start only opens the settings window. The course itself is started by the window's Play
  // button, through PlayButton and SongStart.
  start.OnTap(input, &Ms2Input::SettingOpen);
  speed.down.OnTap(input, &Ms2Input::SpeedDownButton);
  speed.up.OnTap(input, &Ms2Input::SpeedUpButton);
  // The lambda keeps a reference to the input component, so that component must exist for as long
  // as the button can be tapped.
  window.AddCloseButton([&input] { input.SettingClose(); });
  ui::PrimaryButton(body, "Play", {body.rect.w - 460, 446, 460, 104}, Caption("PLAY"))
      .OnTap(input, &Ms2Input::PlayButton);
}

}  // namespace olvex
