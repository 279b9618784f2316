#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "Common/System/Preference.h"
#include "Platform/Task/Task.h"

/// The player's device settings: `ySaveData::LoadNotesSpeed()`, `ySaveData::SaveNotesSpeed(7.5f)`. The keys are stored
/// on players' devices, so their spelling must never change.
namespace olvex::ySaveData {

/// The boss or mission name that stands for none.
inline constexpr std::string_view kNoset = "Noset";

// Judging. The two offsets are in fourteenths of a second; `Setting` tells rainbow from yellow JUST.
inline constexpr PreferenceLoader<bool> LoadSetting{"Setting", false};
inline constexpr PreferenceSaver SaveSetting{LoadSetting};
inline constexpr PreferenceLoader<float> LoadJudgeControlValue{"JudgeControlValue", 0};
inline constexpr PreferenceSaver SaveJudgeControlValue{LoadJudgeControlValue};
inline constexpr PreferenceLoader<float> LoadJudgeDelayValue{"JudgeDelayValue", 0};
inline constexpr PreferenceSaver SaveJudgeDelayValue{LoadJudgeDelayValue};

// The play field.
inline constexpr PreferenceLoader<float> LoadBackgroundValue{"BackgroundValue", 0};
inline constexpr PreferenceSaver SaveBackgroundValue{LoadBackgroundValue};
inline constexpr PreferenceLoader<float> LoadNotesSpeed{"NotesSpeed", 5};
inline constexpr PreferenceSaver SaveNotesSpeed{LoadNotesSpeed};
inline constexpr PreferenceLoader<float> LoadStageWidth{"StageWidth", 1};
inline constexpr PreferenceSaver SaveStageWidth{LoadStageWidth};
inline constexpr PreferenceLoader<float> LoadCameraPos{"CameraPos", 0};
inline constexpr PreferenceSaver SaveCameraPos{LoadCameraPos};
inline constexpr PreferenceLoader<float> LoadOutSide{"OutSideValie", 0};
inline constexpr PreferenceSaver SaveOutSide{LoadOutSide};
inline constexpr PreferenceLoader<float> LoadLaneTilt{"LaneTilt", 0};
inline constexpr PreferenceSaver SaveLaneTilt{LoadLaneTilt};
inline constexpr PreferenceLoader<bool> LoadKeyBeam{"KeyBeamDispley", true};
inline constexpr PreferenceSaver SaveKeyBeam{LoadKeyBeam};

// The HUD.
inline constexpr PreferenceLoader<int> LoadFastLate{"FastLate", 0};
inline constexpr PreferenceSaver SaveFastLate{LoadFastLate};
inline constexpr PreferenceLoader<int> LoadFastLateJudge{"FastLateJudge", 1};
inline constexpr PreferenceSaver SaveFastLateJudge{LoadFastLateJudge};
inline constexpr PreferenceLoader<bool> LoadLayer{"Layer", true};
inline constexpr PreferenceSaver SaveLayer{LoadLayer};
inline constexpr PreferenceLoader<bool> LoadScore{"ScoreDisplay", false};
inline constexpr PreferenceSaver SaveScore{LoadScore};
inline constexpr PreferenceLoader<bool> LoadCombo{"ComboDispley", false};
inline constexpr PreferenceSaver SaveCombo{LoadCombo};
inline constexpr PreferenceLoader<bool> LoadMultiPlayUiOrder{"MultiPlayUiOrder", true};
inline constexpr PreferenceSaver SaveMultiPlayUiOrder{LoadMultiPlayUiOrder};

// Sound. Volumes are percentages.
inline constexpr PreferenceLoader<float> LoadTapSound{"TapSoundValie", 100};
inline constexpr PreferenceSaver SaveTapSound{LoadTapSound};
inline constexpr PreferenceLoader<int> LoadVolume{"MusicVolume", 100};
inline constexpr PreferenceSaver SaveVolume{LoadVolume};
inline constexpr PreferenceLoader<bool> LoadHoldSe{"HoldSe", true};
inline constexpr PreferenceSaver SaveHoldSe{LoadHoldSe};

// Choices.
inline constexpr PreferenceLoader<int> LoadFileServer{"FileServer", 0};
inline constexpr PreferenceSaver SaveFileServer{LoadFileServer};
inline constexpr PreferenceLoader<std::string_view> LoadPartnerName{"PartnerName", "DefoPimlo"};
inline constexpr PreferenceSaver SavePartnerName{LoadPartnerName};
inline constexpr PreferenceLoader<std::string_view> LoadBossName{"BossName", kNoset};
inline constexpr PreferenceLoader<std::string_view> LoadMissionName{"MissionName", kNoset};
inline constexpr PreferenceLoader<std::string_view> LoadSearchText{"SearchSongName"};

/// Choosing a boss clears the choice of a mission.
void SaveBossName(std::string_view bossName, int bossId);

enum class PlayerPrefsValue {
  AutoLoginMode,
  Email,
  Password,
  JudgeControlValue,
  BackgroundValue,
  BossName,
  BossId,
  NotesSpeed,
  JudgeDelayValue,
  TapSoundValie,
  OutSideValie,
  CameraPos,
  Setting,
  FastLate,
  LaneTilt,
  SelectSongDiffculty,
  MissionName,
  PartnerName,
  Layer,
  ScoreDisplay,
  ComboDispley,
  KeyBeamDispley,
  MusicVolume,
  HoldSe,
  FileServer,
  StageWidth,
  MultiPlayUiOrder,
  SearchSongName,
  FastLateJudge,
};

/// Access by key. `Email` and `Password` live in the secure store and never among the preferences; they are saved like
/// any text and read with `LoadSecretAsync`.
void SaveData(PlayerPrefsValue key, int value);
void SaveData(PlayerPrefsValue key, float value);
void SaveData(PlayerPrefsValue key, std::string_view value);
int LoadData(PlayerPrefsValue key, int defaultValue);
float LoadData(PlayerPrefsValue key, float defaultValue);
std::string LoadData(PlayerPrefsValue key, std::string_view defaultValue);
/// `Email` or `Password`: empty when absent, none when the secure store could not read it.
Task<std::optional<std::string>> LoadSecretAsync(PlayerPrefsValue key);
/// Whether the secure store is known, without asking it, to have nothing to give for that key in this run.
bool IsSecretUnreadable(PlayerPrefsValue key);

// Templates, so that a string literal is not taken for a bool.
void SaveData(PlayerPrefsValue key, std::same_as<bool> auto value) { SaveData(key, value ? 1 : 0); }
bool LoadData(PlayerPrefsValue key, std::same_as<bool> auto defaultValue) {
  return LoadData(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace olvex::ySaveData
