/*
 * Lays out the challenge screen and ties its buttons to `DromelPlay`. The panels and controls are
 * made first, because the component keeps references to them, and the taps are bound last, because
 * they need the component. A cover for the closed challenge is made along with the rest, and
 * `DromelPlay` decides at its start whether it shows.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/PlayOptions.h"
#include "SongSelect/Special/DromelPlay.h"

namespace olvex {
namespace {

/// Hides all but the header.
Object& AddReleaseBlocker(Object& parent) {
  Object& cover = parent.AddChild("ReleaseBlocker", kCanvas);
  ui::Ground(cover, ui::kInk);
  cover.Add<Blocker>();
  ui::EmptyNote(cover, "Closed", ui::kContent, "Lock", Caption("This challenge has not opened yet."));
  return cover;
}

}  // namespace

void BuildDromelPlayScene(Scene& scene) {
  ui::Page page(scene, "SPECIAL", Caption("Survive the gauge to unlock the chart"));
  page.backdrop.ShowDimmed("SongDatas/Cosmara/Jacket");
  const ProfileHeader header = AddProfileHeader(page);
  Object& song = ui::Panel(page.root, "Song", {64, 148, 944, 888});

  // The right column keeps gaps of 24 and ends level with the song panel: 148 + 368 + 24 = 540,
  // 540 + 368 + 24 = 932, and 932 + 104 = 1036 = 148 + 888. A change to one height has to move the
  // panels below it.
  Object& gauge = ui::Panel(page.root, "Gauge", {1032, 148, 824, 368}, ui::look::kDanger);
  ui::Label(gauge, "Caption", {40, 28, 300, 40}, "GAUGE", ui::kEyebrow);
  Object& settings = ui::Panel(page.root, "Settings", {1032, 540, 824, 368});
  const Rect rows = settings.Area().Inset(40, 36);
  const ui::StepperRow speed = ui::Stepper(settings, "Speed", rows.Row(0, 3, 24), Caption("Note speed"));
  const ui::StepperRow offset = ui::Stepper(settings, "Offset", rows.Row(1, 3, 24), Caption("Timing of this song"));
  Button& exJudge = ui::TextButton(settings, "ExJudge", rows.Row(2, 3, 24).Column(0, 2, 16), Caption("STRICT JUST"));
  Button& mirror = ui::TextButton(settings, "Mirror", rows.Row(2, 3, 24).Column(1, 2, 16), Caption("MIRROR"));
  Button& start = ui::PrimaryButton(page.root, "Start", {1032, 932, 824, 104}, "START");

  // Braced initialisers run from top to bottom, so the cover is added to the root after the panels
  // and the start button.
  auto& screen = page.root.Add<DromelPlay>({
      .musicPlayer = page.root.AddChild(tMusicPlayer::kObjectName, Rect{}).Add<tMusicPlayer>(),
      .card = ChartCard(song, {40, 40}, 864),
      .levelText = ui::Label(gauge, "Level", {40, 68, 744, 120}, {}, ui::kNumber.Sized(96).Painted(ui::kMagenta)),
      .gaugeInfo = ui::Label(gauge, "Info", {40, 204, 744, 140}, {}, ui::kBody.Sized(30).Wrapped().FromTop()),
      .speedText = speed.value,
      .songOffsetText = offset.value,
      .judgeAdCg = exJudge.object(),
      .mirrorCg = mirror.object(),
      .releaseBlocker = AddReleaseBlocker(page.root),
      .myPage = header.myPage,
      .fade = page.fade,
  });
  speed.up.OnTap(screen, &DromelPlay::SpeedUpButton);
  speed.down.OnTap(screen, &DromelPlay::SpeedDownButton);
  offset.up.OnTap(screen, &DromelPlay::SongOffsetUpButton);
  offset.down.OnTap(screen, &DromelPlay::SongOffsetDownButton);
  // Both switches share one handler; the bound name tells it which option to flip, and must be one
  // that `PlayOptions` knows.
  exJudge.OnTap(screen, &DromelPlay::ModChange, PlayOptions::kExJudge);
  mirror.OnTap(screen, &DromelPlay::ModChange, PlayOptions::kMirror);
  start.OnTap(screen, &DromelPlay::SongStart);
  page.back.OnTap(screen, &DromelPlay::BackSongSelect);
}

}  // namespace olvex
