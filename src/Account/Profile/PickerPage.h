#pragma once

#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Inputs.h"

namespace olvex {

/// The set button, and the plate that takes its place for an entry that the player has not earned.
struct SetButton {
  Button& button;
  Object& locked;

  void Offer(bool isUnlock) const {
    button.object().SetActive(isUnlock);
    locked.SetActive(!isUnlock);
  }
};

/// The frame of the screens that change a part of the profile: a grid at the left, and at the right a panel with the
/// selected entry and how it is earned, over the button that sets it.
struct PickerPage {
  static constexpr Rect kGrid{64, 148, 1208, 780};
  static constexpr Rect kDetail{1296, 148, 560, 760};
  /// Within the panel.
  static constexpr Rect kUnlockTerms{52, 612, 456, 108};

  PickerPage(Scene& scene, const ui::Words& heading, const ui::Words& caption);

  /// Under the grid, for jumping to an entry by its number.
  TextField& AddIndexField() const;
  /// Under the grid: how many of the entries the player has.
  Text& AddCounter() const;

  ui::Page page;
  tUserTab& userTab;
  Object& detail;
  SetButton set;
};

/// Marks the cell of the entry that the profile has now.
Object& AddInUseMark(Object& cell, Vec2 centre);

}  // namespace olvex
