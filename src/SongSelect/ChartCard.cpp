/*
 * Presents a chart as a card: a framed jacket with three lines of text below. The constructor
 * derives the layout from the width and the jacket's height, and Show can be called repeatedly to
 * put another chart into the same parts.
 */
#include "SongSelect/ChartCard.h"

namespace olvex {
namespace {

constexpr float kTextRoom = 190;
// Height over width of a whole jacket. A card 640 wide gets a jacket 456 high and is 646 high in
// all.
constexpr float kJacketShape = 456.0f / 640;

Rect JacketArea(const Object& card) { return {0, 0, card.rect.w, card.rect.h - kTextRoom}; }

/// A line of text, that far under the jacket.
Rect Line(const Object& card, float top, float height, float spareRight = 0) {
  return {0, JacketArea(card).h + top, card.rect.w - spareRight, height};
}

}  // namespace

// The root must be initialised first, because the other members take their places from its rect.
ChartCard::ChartCard(Object& parent, Vec2 topLeft, float width, std::optional<float> jacketHeight)
    : root(parent.AddChild("Card", Rect{topLeft.x, topLeft.y, width,
                                        jacketHeight.value_or(std::round(width * kJacketShape)) + kTextRoom})),
      jacketBack(ui::Box(root, "JacketBack", JacketArea(root), ui::kLine)),
      jacket(ui::Art(root, "Jacket", JacketArea(root).Inset(5), {}, Fit::Cover)),
      difficulty(ui::Label(root, "Difficulty", Line(root, 18, 48, 130), {}, ui::kHeading.Sized(32))),
      level(ui::LevelBadge(root, "Level", {width - 70, JacketArea(root).h + 8}, 112)),
      chartName(ui::Label(root, "ChartName", Line(root, 18, 48), {}, ui::kStrong.Right())),
      title(ui::Marquee(root, "Title", Line(root, 72, 62), ui::kStrong.Sized(42))),
      byline(ui::Label(root, "Byline", Line(root, 136, 40), {}, ui::kNote.Sized(26))) {}

void ChartCard::Show(const Content& content) const {
  const Color color = content.appearance.diffColor;
  jacketBack.style.fill = color;
  jacket.SetSprite(content.jacket);
  difficulty.SetText(content.appearance.diffText);
  // Pure violet and blue are too dark to read on a panel.
  difficulty.SetPaint(Mix(color, kWhite, 0.25f));
  // A named chart hides the level badge and shows its name at the right of the difficulty line.
  // Otherwise chartName is blanked, so that a name from an earlier call does not linger.
  level.object().SetActive(!content.isNamed);
  level.SetColor(color);
  level.text.SetRichText(content.level);
  chartName.SetText(content.isNamed ? content.level : "");
  title.TextChangeAuto(content.title);
  byline.SetText(content.byline);
}

}  // namespace olvex
