#pragma once

#include "Common/System/ySaveData.h"
#include "Platform/Draw/Image.h"

namespace olvex {

/// Shows the partner that the player has chosen.
class PertnerChara : public Component {
 public:
  explicit PertnerChara(Image& image) : image_(image) {}

  void ChangePartner() {
    const std::string path = "BossImages/" + std::string(ySaveData::LoadPartnerName());
    image_.SetSprite(Pictures::Exists(path) ? path : "BossImages/DefoPimlo");
  }

 private:
  void Start() override { ChangePartner(); }

  Image& image_;
};

}  // namespace olvex
