#pragma once

#include "Game/Rules/Judge.h"
#include "Platform/Draw/Image.h"

namespace olvex {

/// The light that flashes up a lane when it is touched.
class KeyBeam : public Image {
 public:
  static constexpr int kDamage = 88;
  static constexpr int kTouch = 99;

  KeyBeam();

  /// `code` is a grade from 0 to 3, `kDamage` or `kTouch`; any other flashes in the last colour.
  void StartEffect(int code);
  void StartEffect(Judge judge) { StartEffect(static_cast<int>(judge)); }

 private:
  void Update() override;
};

}  // namespace olvex
