/*
 * Pairs a loader with a saver for each setting, both working on the device's preferences. Nothing
 * is cached: each call of a loader reads the store. Each saver is built from its loader and takes
 * over its key and value type, so the two cannot drift apart.
 */
#pragma once

#include <array>
#include <string_view>

#include "Common/System/Preference.h"

/// The player's choices for the look of the play screen. All are 0 until chosen.
namespace olvex::tLaneSettingPlayerPrefs {

// Two entries, so 0 and 1 are the valid indices; `LoadBackSkin` does not limit what it returns.
inline constexpr std::array<std::string_view, 2> BackSkinNames = {"LB", "初期"};
inline constexpr std::array<std::string_view, 3> GaugeSkinNames = {"端", "棒", "丸"};

// The string is the storage key. Changing it leaves the saved choice behind, and the setting reads
// as 0 again.
inline constexpr PreferenceLoader<int> LoadNoteSkin{"NoteSkin"};
inline constexpr PreferenceSaver SaveNoteSkin{LoadNoteSkin};
inline constexpr PreferenceLoader<int> LoadHoldSkin{"HoldSkin"};
inline constexpr PreferenceSaver SaveHoldSkin{LoadHoldSkin};
inline constexpr PreferenceLoader<int> LoadLongSkin{"LongSkin"};
inline constexpr PreferenceSaver SaveLongSkin{LoadLongSkin};
inline constexpr PreferenceLoader<int> LoadBackSkin{"BackSkin"};
inline constexpr PreferenceSaver SaveBackSkin{LoadBackSkin};
inline constexpr PreferenceLoader<int> LoadGaugeSkin{"GaugeSkin"};
inline constexpr PreferenceSaver SaveGaugeSkin{LoadGaugeSkin};
inline constexpr PreferenceLoader<int> LoadNoteHeight{"NoteHeight"};
inline constexpr PreferenceSaver SaveNoteHeight{LoadNoteHeight};
inline constexpr PreferenceLoader<int> LoadFLPos{"FLPos"};
inline constexpr PreferenceSaver SaveFLPos{LoadFLPos};

// From here on the values are floats, stored through the float calls; an int passed to these
// savers is converted first.
inline constexpr PreferenceLoader<float> LoadScoreHeight{"ScoreHeight"};
inline constexpr PreferenceSaver SaveScoreHeight{LoadScoreHeight};
inline constexpr PreferenceLoader<float> LoadJudgeHeight{"JudgeHeight"};
inline constexpr PreferenceSaver SaveJudgeHeight{LoadJudgeHeight};
inline constexpr PreferenceLoader<float> LoadFLHeight{"FLHeight"};
inline constexpr PreferenceSaver SaveFLHeight{LoadFLHeight};
inline constexpr PreferenceLoader<float> LoadGaugeHeight{"GaugeHeight"};
inline constexpr PreferenceSaver SaveGaugeHeight{LoadGaugeHeight};

}  // namespace olvex::tLaneSettingPlayerPrefs
