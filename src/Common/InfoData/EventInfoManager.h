#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/InfoData/Csv.h"
#include "Common/System/Difficulty.h"
#include "Common/System/Find.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// A limited-time play of one chart or course, with its own gauge, cost and reward.
struct EventInfo {
  enum class ReleaseType { MainRelease, ChallengeRevival, CasualRevival, TimeMachine, Secret };

  int eventId = 0;
  std::string eventName;
  std::string songName;
  /// A difficulty's name, or "Medley".
  std::string diff;
  std::string unlockSongName;
  int level = 0;
  int gaugeLevel = 0;
  /// In blue boxes.
  int cost = 0;
  /// The unlock name that opens the event, or "n".
  std::string prerequisites;
  std::string bannerName;
  /// Month and day in four digits. Anything but a number closes the event.
  std::string timeLimit;
  bool release = false;
  bool isChallenge = false;
  ReleaseType releaseType = ReleaseType::MainRelease;

  /// A member's name or number. Anything else throws `TableError`.
  static ReleaseType ReadReleaseType(const CsvRow& row, std::size_t column);
};

/// The chart that an unlock name stands for.
struct UnlockTarget {
  /// False, with `songId` 0, when the catalogue has no such song.
  bool found = false;
  int songId = 0;
  std::string songName;
  Difficulty eDiff = Difficulty::Master;

  explicit operator bool() const { return found; }
};

class EventInfoManager {
 public:
  static constexpr std::string_view SHEET_NAME = "EventInfoAll";

  Task<bool> ReadEventInfoAsync();

  std::vector<EventInfo> GetOpenEventInfo() const;
  /// All but the secret ones.
  std::vector<EventInfo> GetDisplayEventInfo() const;
  const EventInfo* GetEventInfo(int eventId) const { return FindBy(cEventInfoList, &EventInfo::eventId, eventId); }

  /// A song name followed by "Nor", "Har" or "Ins", or alone for Master.
  static UnlockTarget AnalysisUnlockSongName(std::string_view unlockSongName);

  std::vector<EventInfo> cEventInfoList;
};

}  // namespace olvex
