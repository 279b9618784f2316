#pragma once

#include "Common/System/Medal.h"
#include "Common/Ui/Modal.h"

namespace olvex {

/// The card of one song whose record a course has improved.
class tSongScoreUpdate : public Component {
 public:
  struct Refs {
    Image& songJacket;
    Image& medal;
    Text& scoreTxt;
    Text& plusScoreTxt;
  };

  explicit tSongScoreUpdate(Refs refs) : refs_(refs) {}

  void WindowInitialize(std::string_view jacketImage, int score, int prevScore, Medal status) const;
  void WindowClose() { object().Destroy(); }

 private:
  Refs refs_;
};

/// Holds the cards side by side over the dimmed screen, for as long as there are any.
class ScoreUpdateTray : public Component {
 public:
  ScoreUpdateTray(ui::Modal& window, Object& cards) : window_(window), cards_(cards) {}

  tSongScoreUpdate& AddCard();

 private:
  void Update() override;

  ui::Modal& window_;
  Object& cards_;
};

ScoreUpdateTray& AddScoreUpdateTray(Object& parent);

}  // namespace olvex
