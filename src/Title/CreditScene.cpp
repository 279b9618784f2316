/*
 * Shows the logo and a panel of credits, one row for each entry of a table, and returns to the
 * title at the first touch. The rows are divided by the table's size, so a new entry makes them
 * all lower.
 */
#include "Common/System/TitleSceneManager.h"
#include "Common/Ui/Kit.h"
#include "Title/TitleScene.h"

namespace olvex {
namespace {

/// Goes back to the title on any touch.
class Credit final : public Component {
  void Update() override {
    if (Input::PointerDown()) TitleSceneManager::MoveScene();
  }
};

}  // namespace

void BuildCreditScene(Scene& scene) {
  constexpr std::pair<Caption, const char*> kCredits[] = {
      {Caption("Game, music and pictures"), "The ZORVIK Olvex team"},
      {Caption("Instruments"), "Fluid (R3) General MIDI SoundFont"},
      {Caption("Typefaces"), "Play, M PLUS 1, Noto Sans CJK"},
      {Caption("Built with"), "SDL, OpenAL Soft, FreeType, HarfBuzz, ICU, ENet, SQLite"},
  };
  ui::AddBackdrop(scene);
  Object& canvas = scene.Canvas();
  ui::Art(canvas, "Logo", {610, 70, 700, 255}, "Ui/Logo");
  Object& panel = ui::Panel(canvas, "Credits", {360, 370, 1200, 540});
  for (int i = 0; i < std::ssize(kCredits); ++i) {
    // Four rows share the 460 left of 540 after the inset, 115 each; the two labels need 96, down
    // to y + 48 + 48.
    const Rect row = panel.Area().Inset(40).Row(i, std::size(kCredits));
    ui::Label(panel, "Role", {row.x, row.y + 14, row.w, 30}, kCredits[i].first,
              ui::kEyebrow.Painted(ui::kCyan).Centred());
    ui::Label(panel, "Names", {row.x, row.y + 48, row.w, 48}, kCredits[i].second, ui::kStrong.Centred());
  }
  ui::Label(canvas, "Hint", {0, 960, kCanvas.w, 40}, Caption("Tap to close"), ui::kNote.Sized(28).Centred());
  // `Credit` asks the input itself for a touch, so the button has no handler bound to it.
  Object& anywhere = canvas.AddChild("Back");
  anywhere.Add<Button>();
  anywhere.Add<Credit>();
}

}  // namespace olvex
