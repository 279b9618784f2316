/*
 * Drives the interface controls as a player would, with taps, drags, wheel and keys sent through a
 * simulated stage, and checks the text and state that result. The fixture gives each test a fresh
 * stage, and a control built on its canvas is found by name when tapped. Input and motion take
 * effect as the stage runs, so a check on a scroll, an animation or typed text comes after a Wait,
 * Step or Tap.
 */
#include <gtest/gtest.h>

#include "Common/Ui/HitPointGauge.h"
#include "Common/Ui/Kit.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

// Shows its number, with a star while selected, so the stage's texts tell which row is selected as
// well as which rows exist.
class Row final : public ListCell<int> {
 public:
  static ListCell<int>& Build(Object& root) { return root.Add<Row>(); }
  void UpdateContent(const int& item) override { label_.SetText(fmt::format("{}{}", item, IsSelected() ? "*" : "")); }

 private:
  Text& label_ = ui::Label(object(), "Text", object().Area());
};

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

class Controls : public testing::Test {
 protected:
  // A cell of 90 and a gap of 10 make 100 per row, so the 1000 high view holds ten rows. The drag
  // lengths in the tests rely on that pitch.
  ScrollView<int>& List(int count) {
    auto& list = ui::List<int>(stage.Canvas(), "List", {0, 0, 600, 1000}, {.cell = {600, 90}, .gap = 10}, Row::Build);
    list.UpdateData(Numbers(count));
    list.Jump(0);
    return list;
  }

  test::Stage stage;
};

TEST_F(Controls, AButtonNeedsAPressAndAReleaseOnItWithNothingOverIt) {
  int taps = 0;
  Button& button = ui::TextButton(stage.Canvas(), "Go", {100, 100, 300, 100}, "GO").OnTap([&] { ++taps; });
  ui::Modal& window = ui::Notice(stage.Canvas(), "Notice", "Wait");
  stage.Tap("Go");
  EXPECT_EQ(taps, 1);

  // The press lands on the button, which spans 100 to 400 across, but the release at 900 does not,
  // so no tap counts.
  stage.Drag({200, 150}, {900, 150}, 0.1);
  window.Open();
  stage.Tap("Go");
  EXPECT_EQ(taps, 1);

  window.Close();
  stage.Tap("Go");
  EXPECT_EQ(taps, 2);
  button.SetInteractable(false);
  stage.Tap("Go");
  EXPECT_EQ(taps, 2);
}

TEST_F(Controls, AListOfTwoThousandRowsDragsFlingsAndSnapsOnADozenCells) {
  auto& list = List(2000);
  // 320 units at 100 a row is 3.2 rows, and the list must settle exactly on row 3.
  stage.Drag({300, 800}, {300, 480}, 0.3, 0.3);
  stage.Wait(1);
  EXPECT_EQ(list.SelectCellNum(), 3);
  EXPECT_EQ(list.scroller().Position(), 3);

  // The hand moves the list five rows, from 3 to 8, so passing 15 needs the fling that follows the
  // quick release.
  stage.Drag({300, 900}, {300, 400}, 0.1);
  stage.Wait(2);
  EXPECT_GT(list.SelectCellNum(), 15);
  EXPECT_EQ(list.scroller().Position(), list.SelectCellNum());

  // 5000 lies past the last row, 1999, so the jump must end near the end of the list for Cell 1998
  // to exist and take the tap.
  list.Jump(5000);
  Input::Instance().QueueWheel(-2, {300, 500});
  stage.Wait(1);
  stage.Tap("Cell 1998");
  stage.Wait(1);
  EXPECT_NE(stage.Texts().find("1998*"), std::string::npos);
  // Ten rows fill the view, which leaves two spare cells at most, however many items the list has.
  EXPECT_LE(list.object().Children().size(), 12);
}

TEST_F(Controls, AListSpringsBackFromItsEndAndSurvivesShrinking) {
  auto& list = List(50);
  stage.Drag({300, 200}, {300, 900}, 0.2);
  stage.Wait(1);
  EXPECT_EQ(list.scroller().Position(), 0);

  // The last index of 50 items is 49, so 50 is ignored and the selection stays at 0.
  list.SelectCell(50);
  EXPECT_EQ(list.SelectCellNum(), 0);
  list.Jump(40);
  // The selected row 40 is gone after the shrink, so there is no selected data and no star in the
  // texts.
  list.UpdateData(Numbers(2));
  EXPECT_EQ(list.GetSelectedItemData(), nullptr);
  EXPECT_EQ(stage.Texts(), "0|1");
  list.UpdateData({});
  list.Jump(0);
  EXPECT_EQ(stage.Texts(), "");
}

TEST_F(Controls, AnIndexFieldClampsSelectsAndScrollsItsGrid) {
  auto& grid =
      ui::GridList<int>(stage.Canvas(), "Grid", {0, 0, 900, 500}, {.cell = {200, 200}, .columns = 4}, Row::Build);
  TextField& field = ui::Field(stage.Canvas(), "Index", {1000, 0, 300, 80}, {});
  grid.UpdateData(Numbers(40));
  ui::SelectByIndexField(grid, field);

  // Numbers are clamped to 0 through 39 and the field is rewritten to match. Text that is no
  // number stays as typed and leaves the selection at 39.
  const std::tuple<const char*, const char*, int> cases[] = {{"-3", "0", 0}, {"999", "39", 39}, {"x", "x", 39}};
  for (const auto& [typed, shown, selected] : cases) {
    field.SetText(typed);
    EXPECT_EQ(std::pair(field.GetText(), grid.SelectCellNum()), std::pair(std::string(shown), selected));
  }
  stage.Wait(0.5);
  // Cell 36 opens the tenth line of four, far below the 500 high view, so the tap works only if
  // selecting 39 scrolled the grid. The pick then flows back into the field.
  stage.Tap("Cell 36");
  EXPECT_EQ(field.GetText(), "36");
}

TEST_F(Controls, AFieldEditsByCharactersShowsCompositionAndHidesPasswords) {
  TextField& name = ui::Field(stage.Canvas(), "Name", {0, 0, 600, 80}, {});
  TextField& password = ui::Field(stage.Canvas(), "Password", {0, 100, 600, 80}, {});
  password.isPassword = true;
  Input& input = Input::Instance();

  stage.Tap("Name");
  // The line break is dropped, leaving three characters. Left puts the caret before the last one,
  // and Backspace removes the whole middle character, not one of its bytes.
  input.QueueText("あい\nう");
  input.QueueKey(Key::Left, true);
  input.QueueKey(Key::Backspace, true);
  // Composition text is drawn at the caret but is not part of GetText until it is entered.
  input.composition = "k";
  stage.Step();
  EXPECT_EQ(name.GetText(), "あう");
  EXPECT_EQ(stage.Texts(), "あkう");

  input.composition.clear();
  input.QueueKey(Key::Tab, true);
  stage.Step(2);
  input.QueueText("abc");
  stage.Step();
  EXPECT_EQ(stage.Texts(), "あう|•••");
  stage.Tap(Vec2(1500, 900));
  EXPECT_FALSE(input.textArea);
}

TEST_F(Controls, DropdownsAndCheckBoxesReportWhatIsPicked) {
  std::string heard;
  ui::DropdownList(stage.Canvas(), "Pick", {0, 0, 400, 80}, {"a", "b"}).onChanged = [&](int i) {
    heard += std::to_string(i);
  };
  ui::CheckBox(stage.Canvas(), "Check", {600, 0, 400, 80}, {}).onChanged = [&](bool on) { heard += on ? "+" : "-"; };
  // The second Pick opens the list again, so the next Check tap reports nothing, and the last one
  // switches the box off. Three taps on Check therefore give just one plus and one minus.
  for (const char* name : {"Pick", "Item 1", "Check", "Pick", "Check", "Check"}) stage.Tap(name);
  EXPECT_EQ(heard, "1+-");
  EXPECT_EQ(stage.Texts(), "b");
}

TEST_F(Controls, AMarqueeScrollsOnlyWhatIsTooLongAndStopsAtItsStart) {
  tScrollText& marquee = ui::Marquee(stage.Canvas(), "Title", {0, 0, 200, 40}, ui::kBody.Centred());
  const Object& label = marquee.object();
  marquee.TextChangeAuto("Short");
  stage.Wait(1);
  EXPECT_EQ(label.position.x, 0);

  marquee.TextChangeAuto("A title that is longer than its mask");
  const float start = label.position.x;
  stage.Wait(1);
  EXPECT_NEAR(label.position.x, start - 14 * marquee.speed, 0.1);
  stage.Wait(60);
  // Half the label plus half of the 200 wide mask is as far as the label may drift from the
  // centre, even after a minute of scrolling.
  EXPECT_LE(std::abs(label.position.x), label.rect.w / 2 + 100);
  marquee.padding = 8;
  marquee.StopTxt();
  // The left edge of the label is its rect offset plus its position, and stopping puts it at the
  // padding.
  EXPECT_NEAR(label.rect.x + label.position.x, 8, 1e-3);
}

TEST_F(Controls, AHitPointGaugeEmptiesColourByColour) {
  HitPointGauge& hp = ui::HpGauge(stage.Canvas(), "Hp", {0, 0, 400, 30});
  const auto fills = [&] {
    std::array<float, 5> amounts{};
    std::transform(hp.gauge.begin(), hp.gauge.end(), amounts.begin(), [](Graphic* bar) { return bar->fillAmount; });
    return amounts;
  };
  // Five parts of 10 hold 50 in total. With 35 left, the last three are full, the second is half
  // full and the first is empty; taking 10 more leaves 25.
  hp.Generate(10, 10, 10, 10, 10, 35);
  EXPECT_EQ(fills(), (std::array<float, 5>{0, 0.5f, 1, 1, 1}));
  hp.StartTask(hp.DecreaseHitPointGauge(10));
  stage.Wait(1);
  EXPECT_EQ(fills(), (std::array<float, 5>{0, 0, 0.5f, 1, 1}));
  // Parts of size zero must read as empty, not as the outcome of a division by zero, while 25 of
  // 100 fills the last part to a quarter.
  hp.Generate(0, 0, 0, 0, 100, 25);
  EXPECT_EQ(fills(), (std::array<float, 5>{0, 0, 0, 0, 0.25f}));
}

}  // namespace
}  // namespace olvex
