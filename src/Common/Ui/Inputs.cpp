/*
 * Builds the controls by putting a component that holds the value on a root object, next to the
 * parts that show it. For check boxes, drop-downs and tabs, a tap only sets the value, and the
 * callback given to the component repaints the parts, so a value set from code looks the same as a
 * tapped one. Stepper holds no number itself: it returns its text and buttons for the caller to
 * connect.
 */
#include "Common/Ui/Inputs.h"

#include "Platform/Scene/Placement.h"

namespace olvex::ui {
namespace {

void OpenEntries(Dropdown& dropdown, const std::vector<Words>& entries) {
  constexpr float kRow = 76;
  // The veil is the parent of the list, so a tap beside the list destroys both. Its scale of 1
  // keeps it from shrinking under the finger.
  Object& veil = Scene::Instance().Canvas().AddChild("Dropdown List");
  veil.order = kPopUpOrder;
  veil.Add<Button>().OnTap([&veil] { veil.Destroy(); }).pressedScale = 1;

  const Rect anchor = PlacementOf(dropdown.object()).ScreenRect();
  const float height = kRow * entries.size() + 16;
  // The list opens 6 below the drop-down, or higher if its end would come closer than 12 to the
  // bottom of the canvas. Five entries make it 396 high.
  const float top = std::min(anchor.Bottom() + 6, kCanvas.h - height - 12);
  Object& list = Panel(veil, "Items", {anchor.x, top, anchor.w, height}, look::Edged({Outline::Cut, kInk}, kCyan));
  for (int i = 0; i < std::ssize(entries); ++i) {
    Button& item =
        TextButton(list, fmt::format("Item {}", i), list.Area().Inset(10).Row(i, entries.size(), 4), entries[i]);
    SetSelected(item.object(), i == dropdown.Value());
    // A tap sets the value and also removes the veil with all the items. The next opening builds
    // them afresh and marks the value of that moment.
    item.OnTap(dropdown, &Dropdown::SetValue, i).OnTap([&veil] { veil.Destroy(); });
  }
}

}  // namespace

Toggle& CheckBox(Object& parent, std::string name, Rect rect, const Words& words) {
  Object& row = parent.AddChild(std::move(name), rect);
  Shape& box = Figure(row, "Box", {0, rect.h / 2 - 26, 52, 52}, look::kSunken);
  Object& tick = Glyph(box.object(), box.object().Area().Inset(8), "Check", kCyan).object();
  Label(row, "Text", {72, 0, rect.w - 72, rect.h}, words, kStrong.Sized(28));
  // The box and the tick are inside the row that owns the toggle, so the captured references fit
  // its lifetime.
  Toggle& toggle = row.Add<Toggle>(false, [&box, &tick](bool on) {
    tick.SetActive(on);
    box.style.stroke = on ? kCyan : kQuiet;
  });
  // The button is on the row and not on the box, so a tap on the words switches it too.
  row.Add<Button>().OnTap([&toggle] { toggle.SetValue(!toggle.Value()); }).pressedScale = 0.99f;
  return toggle;
}

Dropdown& DropdownList(Object& parent, std::string name, Rect rect, const std::vector<Words>& entries) {
  Object& root = Panel(parent, std::move(name), rect, look::kSunken);
  std::vector<Object*> labels;
  labels.reserve(entries.size());
  // Every entry has its own label in the same place, and the callback below shows only the chosen
  // one.
  for (const Words& entry : entries)
    labels.push_back(&Label(root, "Text", {24, 0, rect.w - 90, rect.h}, entry).object());
  Glyph(root, {rect.w - 58, rect.h / 2 - 18, 36, 36}, "Down", kCyan);
  Dropdown& dropdown = root.Add<Dropdown>(0, [labels](int chosen) {
    for (int i = 0; i < std::ssize(labels); ++i) labels[i]->SetActive(i == chosen);
  });
  // The entries are captured by copy, because the list is built at a later tap, when the caller's
  // vector may be gone.
  root.Add<Button>().OnTap([&dropdown, entries] { OpenEntries(dropdown, entries); }).pressedScale = 0.99f;
  return dropdown;
}

Dropdown& Tabs(Object& parent, std::string name, Rect rect, const std::vector<Words>& entries) {
  Object& root = parent.AddChild(std::move(name), rect);
  const int count = static_cast<int>(entries.size());
  std::vector<Button*> tabs;
  for (int i = 0; i < count; ++i) {
    // A rectangle of 200 by 600 gets rows and one of 600 by 200 gets columns; a square gets
    // columns.
    const Rect slot = rect.h > rect.w ? root.Area().Row(i, count, 14) : root.Area().Column(i, count, 14);
    tabs.push_back(&TextButton(root, fmt::format("Tab {}", i), slot, entries[i]));
  }
  Dropdown& choice = root.Add<Dropdown>(0, [tabs](int chosen) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
      SetSelected(tabs[i]->object(), i == chosen);
      LabelOf(*tabs[i]).SetPaint(i == chosen ? kText : kQuiet);
    }
  });
  // The taps are connected last, since the choice needs the finished buttons for its callback and
  // the buttons need the choice as their target.
  for (int i = 0; i < count; ++i) tabs[i]->OnTap(choice, &Dropdown::SetValue, i);
  return choice;
}

TextField& Field(Object& parent, std::string name, Rect rect, const Words& placeholder) {
  Object& root = Panel(parent, std::move(name), rect, look::kSunken);
  Object& focusFrame = Panel(root, "Focus", root.Area(), {Outline::Cut, kClear, kCyan, 2, look::kSunken.corner});
  Object& view = root.AddChild("View", root.Area().Inset(22, 4));
  // The text may spill over its label, so the view has to cut it off at the field's inner edge.
  view.clips = true;
  return root.Add<TextField>({
      .label = Label(view, "Text", view.Area(), {}, kBody.Sized(30).Spilling()),
      .placeholder = Label(view, "Placeholder", view.Area(), placeholder, kNote.Sized(28)).object(),
      .caret = Box(view, "Caret", {0, view.rect.h / 2 - 19, 3, 38}, kCyan).object(),
      .focusFrame = focusFrame,
  });
}

StepperRow Stepper(Object& parent, std::string name, Rect rect, const Words& caption) {
  constexpr float kButton = 88;
  Object& row = parent.AddChild(std::move(name), rect);
  // In a captioned row 700 wide, the controls take 400 and start at 300. The caption gets 284, and
  // the well runs from 396 to 604, which leaves 8 to each button. Without a caption, left is 0 and
  // no label is made.
  const float width = caption.View().empty() ? rect.w : std::min(rect.w * 0.6f, 400.0f);
  const float left = rect.w - width;
  if (left > 0) Label(row, "Caption", {0, 0, left - 16, rect.h}, caption, kStrong.Sized(28));
  Object& well = Panel(row, "Well", {left + kButton + 8, 0, width - 2 * kButton - 16, rect.h}, look::kSunken);
  return {Label(well, "Value", well.Area().Inset(8, 0), {}, kNumber.Sized(34).Centred()),
          GlyphButton(row, "Down", {left, 0, kButton, rect.h}, "Minus"),
          GlyphButton(row, "Up", {rect.w - kButton, 0, kButton, rect.h}, "Plus")};
}

}  // namespace olvex::ui
