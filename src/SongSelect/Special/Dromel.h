#pragma once

#include "Common/System/tMusicPlayer.h"
#include "SongSelect/SongSelectBase.h"

namespace olvex {

/// The staged start of a song: its music plays while the picture breaks up, and then the play begins by itself.
class Dromel : public SongSelectBase {
 public:
  Dromel(tMusicPlayer& musicPlayer, tFade& fade) : musicPlayer_(musicPlayer), fade_(fade) {}

  void GlitchNo() { SetGlitch({}); }
  void GlitchSmall() { SetGlitch({0.02f, 0.25f, 0.25f}); }
  void GlitchMidium() { SetGlitch({0.2f, 0.6f, 0.6f}); }
  void GlitchBig() { SetGlitch({0.6f, 1, 1}); }
  /// Ends the stage: the music fades away and the play starts.
  void FadeOut();
  void Back();

 private:
  void Start() override;
  void SetGlitch(Glitch glitch) const;
  void PlayMusic();
  Task<> FadeMusic();
  Task<> StartSong();

  tMusicPlayer& musicPlayer_;
  tFade& fade_;
};

void BuildDromelScene(Scene& scene);

}  // namespace olvex
