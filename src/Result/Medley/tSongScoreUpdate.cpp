/*
 * Shows the cards for the songs whose record a course has improved, side by side in one window.
 * `AddCard` appends an empty card and opens the window, and the caller then fills the card through
 * `WindowInitialize`. The OK button destroys its own card. `Update` works from the cards that are
 * left: it places them, widens the window to hold them, and closes it when there are none.
 */
#include "Result/Medley/tSongScoreUpdate.h"

#include "Common/Image/MedalManager.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

// The window is sized from this too, so card and window change together.
constexpr Rect kCard{0, 0, 400, 530};
constexpr float kGap = 20;
constexpr float kMargin = 44;

}  // namespace

void tSongScoreUpdate::WindowInitialize(std::string_view jacketImage, int score, int prevScore, Medal status) const {
  constexpr std::string_view kFormat = "#,###,###";
  refs_.songJacket.SetSprite(jacketImage);
  refs_.scoreTxt.SetText(NumberText(score, kFormat));
  refs_.plusScoreTxt.SetText("+" + FormatNumber(score - prevScore, kFormat));
  // A card may be there for a better medal alone. The difference is then zero or negative, and its
  // text must stay hidden.
  refs_.plusScoreTxt.object().SetActive(prevScore < score);
  // Below a full combo the medal image is left without a sprite.
  if (status >= Medal::FullCombo) refs_.medal.SetSprite(MedalImage::GetMedalImage(status));
}

// The card stays at the left edge until `Update` places it. The returned reference is good until
// the card's OK button is tapped.
tSongScoreUpdate& ScoreUpdateTray::AddCard() {
  Object& card = ui::Panel(cards_, "ScoreUpdate", kCard, ui::look::kSunken);
  auto& update = card.Add<tSongScoreUpdate>({
      .songJacket = ui::Art(card, "Jacket", {20, 20, 360, 256}, {}, Fit::Cover),
      .medal = ui::Art(card, "Medal", {286, 184, 104, 104}),
      .scoreTxt = ui::Label(card, "SongScore", {20, 290, 360, 76}, {}, ui::kNumber.Sized(60).Centred()),
      .plusScoreTxt =
          ui::Label(card, "SongGain", {20, 364, 360, 46}, {}, ui::kNumber.Sized(34).Painted(ui::kCyan).Centred()),
  });
  ui::TextButton(card, "UpdateOk", {20, 430, 360, 80}, "OK").OnTap(update, &tSongScoreUpdate::WindowClose);
  window_.Open();
  return update;
}

/// Fits the window around its cards. A card that closes lets the next one slide under the finger.
void ScoreUpdateTray::Update() {
  const auto count = static_cast<int>(cards_.Children().size());
  if (count == 0) {
    window_.Close();
    return;
  }
  // Two cards need 2 * 420 - 20 = 820. The width grows but does not shrink, so closing one of two
  // leaves the window at 820 and the other card moves to the left place.
  cards_.rect.w = std::max(cards_.rect.w, count * (kCard.w + kGap) - kGap);
  // Centred anew because the width may have changed; 820 becomes 908 with both margins.
  window_.Panel().rect = kCanvas.Centred(cards_.rect.w + 2 * kMargin, window_.Panel().rect.h);
  for (int index = 0; const auto& card : cards_.Children()) card->rect.x = (kCard.w + kGap) * index++;
}

ScoreUpdateTray& AddScoreUpdateTray(Object& parent) {
  // The extra 70 makes room for the heading, and the cards are moved down by the same amount.
  ui::Modal& window = ui::Window(parent, "ScoreUpdates", {kCard.w + 2 * kMargin, kCard.h + 2 * kMargin + 70});
  ui::Label(window.Body(), "Heading", {0, -10, kCard.w, 60}, Caption("NEW RECORD"),
            ui::kHeading.Sized(36).Painted(ui::kGold));
  return window.object().Add<ScoreUpdateTray>(window, window.Body().AddChild("Cards", kCard.Moved(0, 70)));
}

}  // namespace olvex
