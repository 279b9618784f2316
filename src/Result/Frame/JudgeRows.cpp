/*
 * Builds the table of judge counts and spaces its rows. The constructor creates every row at the
 * top of the table, one over another, so Arrange has to run before the table can be read. Arrange
 * then shares the height among the rows that are switched on.
 */
#include "Result/Frame/JudgeRows.h"

namespace olvex {
namespace {

Text& Count(Object& row, const char* caption, Paint paint, float captionSize, float valueSize) {
  ui::Label(row, "Caption", row.Area(), caption, ui::kHeading.Sized(captionSize).Painted(paint));
  return ui::Label(row, "Value", row.Area(), {}, ui::kNumber.Sized(valueSize).Right());
}

Object& Row(Object& table, const char* name, float fontSize) {
  Object& row = table.AddChild(name, {0, 0, table.rect.w, fontSize * 1.5f});
  ui::Rule(row, row.Area());
  return row;
}

Text& Grade(Object& table, const char* name, const char* caption, Paint paint, float fontSize) {
  return Count(Row(table, name, fontSize), caption, paint, fontSize * 0.86f, fontSize);
}

Text& Timing(Object& row, int column, const char* name, const char* caption, Paint paint, float fontSize) {
  Object& half = row.AddChild(name, row.Area().Column(column, 2, row.rect.w / 7));
  // Small tables keep their timing figures at 20 or more: a font size of 44 gives about 24 and 34,
  // while 24 would give 13 and 19, and both become 20.
  return Count(half, caption, paint, std::max(20.0f, fontSize * 0.55f), std::max(20.0f, fontSize * 0.78f));
}

}  // namespace

JudgeRows::JudgeRows(Object& parent, Rect rect, float fontSize)
    : root(parent.AddChild("Judges", rect)),
      limitBreakJustText(Grade(root, "LimitBreakJust", "LIMIT BREAK", ui::kBright, fontSize)),
      pJustText(Grade(root, "RainbowJust", "JUST", ui::kRainbow, fontSize)),
      justText(Grade(root, "YellowJust", "JUST", ui::kGold, fontSize)),
      goodText(Grade(root, "Good", "GOOD", ui::kGreen, fontSize)),
      okText(Grade(root, "Ok", "OK", ui::kBlue, fontSize)),
      missText(Grade(root, "Miss", "MISS", ui::kQuiet, fontSize)),
      timingRow(Row(root, "Timing", fontSize)),
      fastText(Timing(timingRow, 0, "Fast", "FAST", ui::kBlue, fontSize)),
      lateText(Timing(timingRow, 1, "Late", "LATE", ui::kMagenta, fontSize)) {}

void JudgeRows::Arrange(bool limitBreak, bool yellowJust, bool timing) const {
  // Each grade's text is a direct child of its row, so its parent is what must be hidden. The
  // timing texts sit one level deeper, which is why their row is kept as a member.
  limitBreakJustText.object().Parent()->SetActive(limitBreak);
  justText.object().Parent()->SetActive(yellowJust);
  timingRow.SetActive(timing);

  const auto count = static_cast<int>(std::ranges::count_if(root.Children(), &Object::IsActiveSelf));
  for (int index = 0; const auto& row : root.Children()) {
    if (!row->IsActiveSelf()) continue;
    const Rect slot = root.Area().Row(index, count);
    // A row keeps its own height and is centred in its slot.
    row->rect = slot.Centred(slot.w, row->rect.h);
    Object& rule = *row->Find("Rule");
    // The rule is placed relative to its row. For a slot at 100 that is 100 high, a row of 66
    // starts at 117, so the rule goes to -17, the slot's top edge.
    rule.rect.y = slot.y - row->rect.y;
    // The index moves on only for visible rows, so the first of them has no line above it, even
    // when rows before it are hidden.
    rule.SetActive(index++ > 0);
  }
}

}  // namespace olvex
