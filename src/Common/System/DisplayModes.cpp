/*
 * Keeps the display choices in the preferences and applies them to the screen. A check box flips
 * the saved value, and `Apply` then brings the boxes, the resolution and the frame rate into line
 * with what is saved. The other components remove decorations in light mode, show the frame rate
 * and store the chosen file server.
 */
#include "Common/System/DisplayModes.h"

#include "Common/System/ySaveData.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Text/NumberFormat.h"
#include "Platform/Window/Screen.h"

namespace olvex {

bool LightModeChange::LoadLightMode() { return Preferences::GetInt("LightMode") == 1; }
void LightModeChange::SaveLightMode(int mode) { Preferences::SetInt("LightMode", mode); }
// Counts as on until the player has saved a choice.
bool LightModeChange::Load120Mode() { return Preferences::GetInt("120Mode", 1) == 1; }
void LightModeChange::Save120Mode(int mode) { Preferences::SetInt("120Mode", mode); }

void LightModeChange::ApplyFrameRate() { Screen::SetTargetFrameRate(Load120Mode() ? 160 : 70); }

void LightModeChange::Awake() {
  // A first run starts in light mode, and this has to be saved before `Apply` reads it.
  if (!Preferences::HasKey("LightMode")) SaveLightMode(1);
  refs_.checkBoxSprLight.onChanged = [this](bool) { ChangeLightMode(); };
  refs_.checkBoxSpr120.onChanged = [this](bool) { Change120Mode(); };
  Apply();
}

void LightModeChange::ChangeLightMode() {
  SaveLightMode(LoadLightMode() ? 0 : 1);
  Apply();
}

void LightModeChange::Change120Mode() {
  Save120Mode(Load120Mode() ? 0 : 1);
  Apply();
}

void LightModeChange::Apply() {
  // Set without notifying, because `onChanged` flips the saved value and would undo the player's
  // tap.
  refs_.checkBoxSprLight.SetValueWithoutNotify(LoadLightMode());
  refs_.checkBoxSpr120.SetValueWithoutNotify(Load120Mode());
  // Taken from the display's size and not the current resolution, so repeated calls do not keep
  // halving it.
  Screen::SetResolution(Screen::DisplaySize() / (LoadLightMode() ? 2 : 1));
  ApplyFrameRate();
}

void LightModeDelete::Start() {
  // Read once at the start, so a later switch of the mode neither removes nor restores this
  // object.
  if (!LightModeChange::LoadLightMode()) return;
  Log::Debug("LightMode: 1");
  object().Destroy();
}

void FPSChecker::Update() {
  // Updates every tenth frame from that frame's length alone: 0.02 seconds shows as 50. A length
  // of zero is passed over, as it cannot be divided by.
  if (Time::Frame() % 10 != 0 || Time::Delta() <= 0) return;
  label_.SetText(fmt::format("対応端末のみ ( {}sfps )", NumberText(1 / Time::Delta(), "000.00").View()));
}

void tChangeFileServer::Awake() {
  // Shows the saved choice without notifying, so that loading it does not count as a change.
  dropdown_.SetValueWithoutNotify(ySaveData::LoadFileServer());
  dropdown_.onChanged = [this](int) { ChangeFileServer(); };
}

void tChangeFileServer::ChangeFileServer() { ySaveData::SaveFileServer(dropdown_.Value()); }

}  // namespace olvex
