/*
 * Translates the keys of PlayerPrefsValue into stored names and picks the store by key. Numbers go
 * to the preferences, and text does too unless its key is one of the two secrets, which go to the
 * secure store. Each kind of value has to be read back with the load function that matches how it
 * was saved.
 */
#include "Common/System/ySaveData.h"

#include <array>
#include <cassert>

#include "Platform/Device/SecureStore.h"

namespace olvex::ySaveData {
namespace {

// A name's position is the number of its key, so a new key takes the same place here and in the
// enum.
constexpr std::array kKeyNames = {
    "AutoLoginMode", "Email",        "Password",         "JudgeControlValue",   "BackgroundValue", "BossName",
    "BossId",        "NotesSpeed",   "JudgeDelayValue",  "TapSoundValie",       "OutSideValie",    "CameraPos",
    "Setting",       "FastLate",     "LaneTilt",         "SelectSongDiffculty", "MissionName",     "PartnerName",
    "Layer",         "ScoreDisplay", "ComboDispley",     "KeyBeamDispley",      "MusicVolume",     "HoldSe",
    "FileServer",    "StageWidth",   "MultiPlayUiOrder", "SearchSongName",      "FastLateJudge"};
// FastLateJudge is 28, which calls for 29 names. Only the count is compared, not the order, and
// the last key has to be named here when one is appended.
static_assert(kKeyNames.size() == static_cast<std::size_t>(PlayerPrefsValue::FastLateJudge) + 1);

std::string_view NameOf(PlayerPrefsValue key) { return kKeyNames[static_cast<std::size_t>(key)]; }

bool IsSecret(PlayerPrefsValue key) { return key == PlayerPrefsValue::Email || key == PlayerPrefsValue::Password; }

}  // namespace

void SaveBossName(std::string_view bossName, int bossId) {
  SaveData(PlayerPrefsValue::BossName, bossName);
  SaveData(PlayerPrefsValue::MissionName, kNoset);
  SaveData(PlayerPrefsValue::BossId, bossId);
}

// Bools arrive here too, as 1 or 0, through the template in the header.
void SaveData(PlayerPrefsValue key, int value) { Preferences::SetInt(NameOf(key), value); }

void SaveData(PlayerPrefsValue key, float value) { Preferences::SetFloat(NameOf(key), value); }

void SaveData(PlayerPrefsValue key, std::string_view value) {
  // This branch keeps the e-mail and password out of the preferences, so callers need not know
  // which keys are secret.
  if (IsSecret(key)) {
    SecureStore::Set(NameOf(key), value);
  } else {
    Preferences::SetString(NameOf(key), value);
  }
}

int LoadData(PlayerPrefsValue key, int defaultValue) { return Preferences::GetInt(NameOf(key), defaultValue); }

float LoadData(PlayerPrefsValue key, float defaultValue) { return Preferences::GetFloat(NameOf(key), defaultValue); }

std::string LoadData(PlayerPrefsValue key, std::string_view defaultValue) {
  assert(!IsSecret(key) && "a secret is read with LoadSecretAsync");
  return std::string(Preferences::GetString(NameOf(key), defaultValue));
}

Task<std::optional<std::string>> LoadSecretAsync(PlayerPrefsValue key) {
  assert(IsSecret(key));
  return SecureStore::Get(std::string(NameOf(key)));
}

bool IsSecretUnreadable(PlayerPrefsValue key) {
  assert(IsSecret(key));
  return SecureStore::IsUnreadable(NameOf(key));
}

}  // namespace olvex::ySaveData
