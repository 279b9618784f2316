#pragma once

#include "Account/Profile/ProfileParts.h"

namespace olvex {

/// The profile strip, on the object "UserTab". Screens that save a change call the matching update.
class tUserTab : public Component {
 public:
  struct Refs {
    Text& userName;
    Text& rating;
    Image& userIcon;
    TitlePlate title;
    DanEmblem emblem;
  };

  explicit tUserTab(Refs refs) : refs_(refs) {}

  void RateUpdate();
  void IconUpdate();
  void AchieveUpdate();
  void EmblemUpdate();

 private:
  void Awake() override;

  Refs refs_;
};

}  // namespace olvex
