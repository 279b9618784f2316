#pragma once

#include <array>

#include "Game/GameScripts/Field/KeyBeam.h"

namespace olvex {

/// One lane as it is drawn and touched. It builds its own parts.
class LaneWide : public Component {
 public:
  struct Refs {
    int myLaneNum = 0;
    /// Scenery: it has no touch target and no key beam.
    bool dummy = false;
    /// Part of a chart that plays behind a mask picture.
    bool masked = false;
    /// Its notes fall on the opposite side.
    bool isClMirror = false;
  };
  /// The drawing order at which each of the last four dummy lanes of a masked chart lets the picture through.
  static constexpr std::array<int, 4> kMaskOrders = {-29, -11, -10, -9};

  explicit LaneWide(Refs options);

  void SetShape(float x, float width);
  /// Reads the brightness settings again.
  void ApplySettings();

  float X() const { return object().position.x; }
  float Width() const { return width_; }
  float NoteX() const { return options_.isClMirror ? -X() : X(); }
  KeyBeam& Beam() const { return *beam_; }

 private:
  Image& AddStrip(const char* name, const char* picture, int order);

  Refs options_;
  float stageWidth_ = 1;
  float width_ = 0;
  Image* back_ = nullptr;
  std::array<Image*, 2> edges_{};
  KeyBeam* beam_ = nullptr;
  Object* tapPoint_ = nullptr;
};

}  // namespace olvex
