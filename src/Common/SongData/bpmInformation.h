#pragma once

#include <span>

namespace olvex {

/// One stretch of a tempo map, which starts with one at position 0.
struct bpmInformation {
  float changeBeat16 = 0;
  float changeBPM = 0;

  bool operator==(const bpmInformation&) const = default;
};

/// The seconds from the chart's start to a position in sixteenth notes; 0 by an empty map.
constexpr float SecondsAt(std::span<const bpmInformation> tempoMap, float sixteenths) {
  if (tempoMap.size() == 1) return sixteenths * 15 / tempoMap[0].changeBPM;
  float seconds = 0;
  for (std::size_t i = 0; i < tempoMap.size() && sixteenths > tempoMap[i].changeBeat16; ++i) {
    const bool endsHere = i + 1 == tempoMap.size() || tempoMap[i + 1].changeBeat16 > sixteenths;
    const float end = endsHere ? sixteenths : tempoMap[i + 1].changeBeat16;
    seconds += (end - tempoMap[i].changeBeat16) * 15 / tempoMap[i].changeBPM;
  }
  return seconds;
}

}  // namespace olvex
