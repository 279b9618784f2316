#pragma once

#include "Platform/Controls/Choice.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// The check boxes of light mode, which halves the resolution, and of the high frame rate.
class LightModeChange : public Component {
 public:
  struct Refs {
    Toggle& checkBoxSprLight;
    Toggle& checkBoxSpr120;
  };

  explicit LightModeChange(Refs refs) : refs_(refs) {}

  static bool LoadLightMode();
  static void SaveLightMode(int mode);
  static bool Load120Mode();
  static void Save120Mode(int mode);
  static void ApplyFrameRate();

  void ChangeLightMode();
  void Change120Mode();

 private:
  void Awake() override;
  void Apply();

  Refs refs_;
};

/// Marks a decoration that light mode does without.
class LightModeDelete final : public Component {
  void Start() override;
};

/// Shows the measured frame rate.
class FPSChecker final : public Component {
 public:
  explicit FPSChecker(Text& label) : label_(label) {}

 private:
  void Update() override;

  Text& label_;
};

/// Binds a drop-down to the choice of file server.
class tChangeFileServer : public Component {
 public:
  explicit tChangeFileServer(Dropdown& dropdown) : dropdown_(dropdown) {}

  void ChangeFileServer();

 private:
  void Awake() override;

  Dropdown& dropdown_;
};

}  // namespace olvex
