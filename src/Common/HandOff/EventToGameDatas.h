#pragma once

#include <array>
#include <string>

namespace olvex {

/// The rules of the event, course or mission being played. Each screen writes only the fields that concern it.
struct EventToGameDatas {
  static inline int EventID = 0;
  static inline std::string RewardName;
  /// 0 is no gauge; 1 to 7 are ever stricter.
  static inline int GaugeLevel = 0;
  /// The two that free play offers, which earn `Medal::Hard` and `Medal::ExHard`.
  static constexpr int kHardGauge = 4;
  static constexpr int kExHardGauge = 5;
  /// What clearing an EX track adds to its mission.
  static inline int ClearDamage = 0;
  static inline bool DanMedley = false;
  static inline bool NewDan = false;
  /// The life that a DAN run may lose and still earn `Medal::Hard`.
  static inline int goldLife = 0;
  /// A DAN course's life change for rainbow JUST, yellow JUST, GOOD, OK and MISS, in entries 1 to 5.
  static inline std::array<int, 6> damage{};
};

}  // namespace olvex
