/*
 * Builds the pop-up that presents a newly unlocked song, and fills it on demand.
 * AddSongUnlockWindow lays out the fixed parts and hands references to them to a component on the
 * window's own object. Show then writes the jacket, name and chart labels into those parts before
 * it opens the window, and the OK button closes it.
 */
#include "Result/Unlock/tSongUnlockWindow.h"

#include "Common/Image/DifficultyAppearance.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"

namespace olvex {

void tSongUnlockWindow::Show(const SongUnlock& unlock) {
  constexpr float kPitch = 200;
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(unlock.songId);
  refs_.unlockSongJacket.SetSprite(SongData::GetJacket(unlock.songName));
  // The lookup may find nothing. The window then shows the plain songName, and the charts below
  // are styled without any special words.
  refs_.songName.SetText(song ? song->displayName : unlock.songName);

  const int count = static_cast<int>(unlock.eDiffList.size());
  // The row grows with the number of charts: two take 400 and three take 600, so a column stays
  // 200 wide and the group stays centred.
  const Rect row = refs_.charts.Area().Centred(kPitch * count, refs_.charts.rect.h);
  for (int i = 0; i < count; ++i) {
    const auto [text, color] =
        DifficultyAppearance::GetAppearanceSetting(unlock.eDiffList[i], song ? song->special : "");
    ui::Pill(refs_.charts, "Chart", row.Column(i, count).Inset(8, 0), text, color);
  }
  refs_.window.Open();
}

tSongUnlockWindow& AddSongUnlockWindow(Object& parent) {
  // Low enough to stay clear of the title pop-ups that the same play may have earned.
  ui::Modal& window = ui::Window(parent, "SongUnlock", {920, 760}, Caption("SONG UNLOCKED"));
  window.Title().SetPaint(ui::kGold);
  window.Panel().Get<Shape>()->style.stroke = ui::kGold;
  Object& body = window.Body();
  Object& frame = ui::Box(body, "Frame", {192, 0, 448, 321}, ui::kRainbow).object();
  auto& unlock = window.object().Add<tSongUnlockWindow>({
      .window = window,
      .unlockSongJacket = ui::Art(frame, "Jacket", frame.Area().Inset(4), {}, Fit::Cover),
      .songName = ui::Label(body, "Song", {0, 336, body.rect.w, 64}, {}, ui::kStrong.Sized(44).Centred()),
      .charts = body.AddChild("Charts", {0, 412, body.rect.w, 48}),
  });
  ui::PrimaryButton(body, "UnlockOk", {216, 484, 400, 96}, "OK").OnTap(unlock, &tSongUnlockWindow::Close);
  return unlock;
}

}  // namespace olvex
