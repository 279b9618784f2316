#pragma once

#include "Common/InfoData/SongsInfo.h"
#include "Common/Ui/Page.h"
#include "Common/Ui/tScrollText.h"

namespace olvex {

/// The room's song at this player's difficulty, drawn into a panel.
class RoomSongArea {
 public:
  RoomSongArea(Object& panel, ui::Backdrop backdrop);

  void Show(const SongsInfo& song, Difficulty eDiff) const;
  /// A random match keeps its song secret until the play.
  void ShowSecret() const;
  void Clear() const;

 private:
  void ShowJacket(std::string_view path) const;
  void ShowDifficulty(std::string_view text, Color color) const;

  ui::Backdrop backdrop_;
  Shape& jacketBack_;
  Object& mystery_;
  Image& jacket_;
  ui::Badge settingDifficulty_;
  ui::Badge level_;
  tScrollText& songNameTxt_;
  Text& composer_;
};

}  // namespace olvex
