/*
 * Plays the staged song's music as its scene opens, breaks up the camera's picture on request, and
 * ends the stage in a play or back at the menu. Both endings claim the start through `BeginStart`,
 * so the first one wins and a later one merely clears the glitch. The play's ending runs as a
 * task: music and screen fade, the chart is prepared, and only then are the play's options set and
 * the scene changed.
 */
#include "SongSelect/Special/Dromel.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SpecialSongs.h"
#include "Common/System/SceneName.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/tBGMPlayer.h"

namespace olvex {
namespace {

ChartChoice StagedChart(const SongsInfo& song) {
  ChartChoice chart = ChartChoice::Of(song, Difficulty::Insanity, PlayModes::Normal);
  chart.displayName = song.songName;
  chart.level = 163;
  chart.ex = "DlMask";
  return chart;
}

}  // namespace

void Dromel::Start() {
  tBGMPlayer::Instance().MusicStop();
  PlayMusic();
  Ssv3PlayerPlefs::SaveDromel(1);
}

void Dromel::PlayMusic() {
  musicPlayer_.VolumeChange(1);
  musicPlayer_.MusicPlay(std::to_string(kStagedSongId), 0);
}

void Dromel::SetGlitch(Glitch glitch) const { Scene::Instance().MainCamera().glitch = glitch; }

void Dromel::FadeOut() {
  GlitchNo();
  if (BeginStart()) StartTask(StartSong());
}

void Dromel::Back() {
  GlitchNo();
  if (!BeginStart()) return;
  musicPlayer_.MusicStop();
  fade_.SceneChange(SceneName::Menu);
}

Task<> Dromel::FadeMusic() {
  // The volume falls by the seconds passed, so it takes about one second, and the screen is asked
  // to fade from halfway on.
  for (float volume = 1; volume > 0; volume -= Time::Delta()) {
    musicPlayer_.VolumeChange(volume);
    if (volume <= 0.5f) fade_.FadeOut();
    co_await NextFrame();
  }
  musicPlayer_.MusicStop();
}

Task<> Dromel::StartSong() {
  co_await FadeMusic();
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(kStagedSongId);
  if (song == nullptr || !co_await PrepareChart(fade_, StagedChart(*song))) {
    // `FadeMusic` has turned the volume down and stopped the player; `PlayMusic` undoes both
    // before the screen is uncovered.
    PlayMusic();
    co_return co_await AbandonStart(fade_);
  }
  SelectToGameDatas::Mirror = SelectToGameDatas::Auto = false;
  EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
  EventToGameDatas::GaugeLevel = 0;
  fade_.SceneChange(SceneName::Game);
}

}  // namespace olvex
