#pragma once

#include "Game/GameScripts/Field/tClickSounds.h"
#include "Platform/Draw/Pictures.h"

namespace olvex {

/// The pictures and height of notes, as the player has set them.
struct NoteLook {
  static NoteLook FromSettings();

  /// How wide a note is in a lane of that width.
  static constexpr float WidthIn(float laneWidth) { return laneWidth >= 0.4f ? laneWidth - 0.25f : laneWidth; }

  Sprite tap;
  Sprite hold;
  Sprite longStart;
  Sprite longBody;
  Sprite damage;
  /// Of the whole picture, half of which is glow.
  float height = 0;
  float damageHeight = 0;
};

/// What the notes of one field share. Its owner keeps it current, and they read it every frame.
struct NoteField {
  tClickSounds& clickSounds;
  NoteLook look = NoteLook::FromSettings();
  /// Units a second.
  float speed = 1;
  float clock = 0;

  /// Where a note that is due at `time` stands above the judge line.
  float HeightOf(float time) const { return speed * (time - clock); }
};

}  // namespace olvex
