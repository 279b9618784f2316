/*
 * Turns the player's note settings into the pictures and heights that the notes of a field share.
 */
#include "Game/GameScripts/Field/NoteLook.h"

#include "Common/Image/tNoteSkintDefinition.h"
#include "Common/System/tLaneSettingPlayerPrefs.h"

namespace olvex {
namespace {

// A number outside the list, such as a negative one, falls back to the first skin, so the list
// needs at least one entry.
Sprite Skin(const tNoteSkintDefinition::Skins& skins, int chosen) {
  return Pictures::Load(skins[chosen >= 0 && chosen < std::ssize(skins) ? chosen : 0]);
}

}  // namespace

NoteLook NoteLook::FromSettings() {
  using namespace tLaneSettingPlayerPrefs;
  // A setting of 5 gives a scale of 1: notes are 0.6 high and damage notes 0.7.
  const float scale = 0.5f + 0.1f * static_cast<float>(LoadNoteHeight());
  return {.tap = Skin(tNoteSkintDefinition::NoteSkins, LoadNoteSkin()),
          .hold = Skin(tNoteSkintDefinition::HoldSkins, LoadHoldSkin()),
          .longStart = Skin(tNoteSkintDefinition::LongStartSkins, LoadLongSkin()),
          .longBody = Skin(tNoteSkintDefinition::LongSkins, LoadLongSkin()),
          .damage = Pictures::Load(tNoteSkintDefinition::DamageNote),
          .height = 2 * 0.3f * scale,
          .damageHeight = 0.7f * scale};
}

}  // namespace olvex
