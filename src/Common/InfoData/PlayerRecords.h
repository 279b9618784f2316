#pragma once

#include "Common/System/Difficulty.h"
#include "Common/System/Medal.h"

namespace olvex {

/// What the tables need to know about the player. The account implements it; until there is one, a guest answers.
class PlayerRecords {
 public:
  virtual ~PlayerRecords() = default;

  /// Whether unreleased songs are listed.
  virtual bool IsDisplaySongInfo() const { return false; }
  virtual bool ExistsUnlockSong(int /*songId*/, Difficulty /*eDiff*/) const { return false; }
  virtual Medal CourseMedal(int /*medleyId*/) const { return Medal::None; }

  static const PlayerRecords& Current() {
    static const PlayerRecords guest;
    return current_ ? *current_ : guest;
  }
  static void SetCurrent(const PlayerRecords* records) { current_ = records; }

 private:
  static inline const PlayerRecords* current_ = nullptr;
};

}  // namespace olvex
