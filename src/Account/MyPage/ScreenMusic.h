#pragma once

/// Whatever music the current screen plays: the preview on the song select, the background music elsewhere.
namespace olvex::ScreenMusic {

void Stop();
/// For the length of an advert.
void Silence();
void Restore();

}  // namespace olvex::ScreenMusic
