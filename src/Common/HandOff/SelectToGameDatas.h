#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Common/HandOff/RhythmResult.h"
#include "Common/SongData/bpmInformation.h"
#include "Common/System/Difficulty.h"
#include "Common/System/Parse.h"
#include "Common/System/PlayModes.h"

namespace olvex {

/// What a screen that starts a play tells "Game". Nothing clears it: a field keeps its value until it is next written.
struct SelectToGameDatas {
  using PlayModes = olvex::PlayModes;

  // The chart, written by `SetSongData`.
  static inline std::string SongID;
  static inline std::string SongDataName;
  static inline std::string SongDisplayName;
  static inline Difficulty Diffculty = Difficulty::Normal;
  static inline int Lv = 0;
  /// The song's judge preset, in fourteenths of a second.
  static inline float Priset = 0;
  static inline std::vector<bpmInformation> BpmInformations;
  static inline bool Boost = false;
  static inline PlayModes Playmode = PlayModes::Normal;

  // How to play it.
  static inline float NoteSpeed = 0;
  /// A run of flag words such as "Dmg"; see `HasEx`.
  static inline std::string Ex;
  static inline bool MaskLane = false;
  static inline bool DummyLane = false;
  static inline bool Mirror = false;
  static inline bool Auto = false;
  static inline bool TournamentMode = false;
  static inline int LbJudgeId = 0;
  static inline std::string ChartLabSongName;
  /// Stands in for the difficulty's name in the names of a chart-lab chart's files.
  static inline std::string ChartLabFilneName;
  /// The id, as decimal text, that the result of a course or chart-lab play is stored under.
  static inline std::string EventSongID;

  // A course.
  static inline std::string MedleyName;
  static inline std::array<std::string, kMaxCourseSongs> MedleySongName;
  static inline std::array<int, kMaxCourseSongs> MedleySongID{};
  static inline std::array<Difficulty, kMaxCourseSongs> MedleyDifficulty{};
  static inline std::array<float, kMaxCourseSongs> MedleyBPM{};
  static inline std::array<float, kMaxCourseSongs> MedleyPriset{};
  static inline int Life = 0;
  static inline int MaxLife = 0;
  /// The index of the song now playing; after a song, the number finished.
  static inline int SongCount = 0;
  /// The length of a DAN course. A medley always has three songs.
  static inline int MedleyMaxSongCount = 0;

  /// Also loads the song's tempo map, so call it once the song's files are on the device and before its chart is read.
  /// False when the song has no tempo map: it cannot be started then. `bpm` is only ever shown and is not kept.
  static bool SetSongData(std::string_view songDataName, std::string_view displayName, std::string_view songID,
                          Difficulty diff, int lv, float bpm, float priset, bool boost, PlayModes playmode);

  static float GetTimeFromBeat(float sixteenthNotes) { return SecondsAt(BpmInformations, sixteenthNotes); }

  static int SongNumber() { return ParseInt(SongID).value_or(0); }
  static int EventSongNumber() { return ParseInt(EventSongID).value_or(0); }
  static bool HasEx(std::string_view flag) { return Contains(Ex, flag); }
};

}  // namespace olvex
