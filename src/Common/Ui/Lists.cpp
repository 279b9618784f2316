/*
 * Connects scrolling with what is seen. ScrolledContent tells the Scroller how far it can go and
 * moves the content to its position, while ScrollBar only reads both numbers to place the thumb.
 * SelectByIndexField links a grid with a text field: a click writes the index into the field, and
 * the field's change handler scrolls the grid.
 */
#include "Common/Ui/Lists.h"

#include <charconv>

namespace olvex::ui {
namespace {

class ScrollBar final : public Component {
 public:
  explicit ScrollBar(const Scroller& scroller) : scroller_(scroller) { Update(); }

 private:
  void Update() override {
    constexpr float kShortest = 60;
    const Rect view = scroller_.object().Area();
    const float end = scroller_.End();
    // Hidden by alpha alone, so Update can show the bar again once the content grows.
    object().alpha = end > 0 ? 1 : 0;
    if (end <= 0) return;
    // The thumb's share of the view is the view's share of the content: a view of 600 with an end
    // of 600 gives 300, and at position 300 the thumb starts at 150.
    const float length = std::max(view.h * view.h / (view.h + end), kShortest);
    object().rect = {view.w - 6, (view.h - length) * scroller_.Position() / end, 6, length};
  }

  const Scroller& scroller_;
};

class ScrolledContent final : public Component {
 public:
  explicit ScrolledContent(Scroller& scroller) : scroller_(scroller) {}

 private:
  void Update() override {
    // Stores the new height while comparing the old one, so the end is set only after a change.
    // Content shorter than the view gives a negative end.
    if (std::exchange(height_, object().rect.h) != object().rect.h)
      scroller_.SetEnd(height_ - scroller_.object().rect.h);
    object().position.y = -scroller_.Position();
  }

  Scroller& scroller_;
  float height_ = 0;
};

// Text that is empty, has other characters after the number or overflows an int is left alone. A
// number out of range is replaced in the field, without a call to success from here: with 20
// cells, 25 becomes 19.
void TryParseValue(TextField& field, int min, int max, const std::function<void(int)>& success) {
  const std::string text = field.GetText();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return;
  if (value < min || value > max) return field.SetText(std::to_string(std::clamp(value, min, max)));
  success(value);
}

}  // namespace

void AddScrollBar(Scroller& scroller) {
  const ShapeStyle thumb{.outline = Outline::Rounded, .fill = kQuiet.WithAlpha(0.6f), .corner = 3};
  Figure(scroller.object(), "ScrollBar", {}, thumb).object().Add<ScrollBar>(scroller);
}

Object& ScrollArea(Object& parent, std::string name, Rect rect) {
  Object& view = parent.AddChild(std::move(name), rect);
  view.clips = true;
  Scroller& scroller = view.Add<Scroller>(Scroller::Options{});
  // Leaves 20 free at the right, where the scroll bar takes the outer 6.
  Object& content = view.AddChild("Content", {0, 0, rect.w - 20, rect.h});
  content.Add<ScrolledContent>(scroller);
  AddScrollBar(scroller);
  return content;
}

void SelectByIndexField(Grid& grid, TextField& field) {
  grid.OnCellClicked([&field](int index) { field.SetText(std::to_string(index)); });
  field.onChanged = [&grid, &field](const std::string&) {
    // Without cells the upper limit would be -1, below the lower one, which std::clamp does not
    // allow.
    if (grid.CellCount() == 0) return;
    TryParseValue(field, 0, grid.CellCount() - 1, [&](int index) { grid.ScrollTo(index, 0.4f, Ease::InOutQuint); });
  };
  field.SetText("0");
}

}  // namespace olvex::ui
