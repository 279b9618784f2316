#pragma once

#include <string>

#include "Platform/Text/Text.h"

namespace olvex {

/// A button that takes four quick taps, so that a stray finger cannot end a play. It loads its scene directly.
class ButtonCounter : public Component {
 public:
  ButtonCounter(Text& txt, std::string scene);

  std::string sceneName;

  void Touch();

 private:
  static constexpr int kTaps = 4;

  virtual void Leave();
  void Update() override;

  Text& txt_;
  int count_ = kTaps;
  float timer_ = 0;
};

}  // namespace olvex
