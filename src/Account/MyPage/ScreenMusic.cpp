/*
 * Sends each request to the song preview on the two scenes that may have one, if its player is
 * found there, and otherwise to the title music.
 */
#include "Account/MyPage/ScreenMusic.h"

#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/tMusicPlayer.h"
#include "Platform/Scene/Scene.h"

namespace olvex::ScreenMusic {
namespace {

tMusicPlayer* Preview() {
  const bool previews = Scene::Name() == SceneName::SongSelect || Scene::Name() == SceneName::DromelPlay;
  return previews ? Scene::Find<tMusicPlayer>(tMusicPlayer::kObjectName) : nullptr;
}

}  // namespace

void Stop() { Preview() ? Preview()->MusicStop() : tBGMPlayer::Instance().MusicStop(); }

// Muting lets Restore bring the preview back by volume alone; the title music is stopped and has
// to be played anew.
void Silence() { Preview() ? Preview()->VolumeChange(0) : tBGMPlayer::Instance().MusicStop(); }

void Restore() { Preview() ? Preview()->VolumeChange(1) : tBGMPlayer::Instance().TitleMusicPlay(); }

}  // namespace olvex::ScreenMusic
