/*
 * Fills the six pages of the lane settings with labelled rows. Each page function receives a fresh
 * Rows, which places one row under the other and ties its text to a function that loads the saved
 * value. The rows keep no values themselves: a tap calls a manager's change method, and the
 * SettingReadout shows what is saved. A few rows get a Collider instead of a tap handler and are
 * worked by tLaneSettingInput, which goes by their names.
 */
#include "Game/LaneSetting/LaneSettingPages.h"

#include "Common/System/tLaneSettingPlayerPrefs.h"
#include "Common/Ui/Kit.h"
#include "Game/LaneSetting/SettingReadout.h"
#include "Platform/Scene/Collider.h"

namespace olvex {
namespace {

using namespace ySaveData;
using namespace tLaneSettingPlayerPrefs;
using Manager = tLaneSettingMgr;
using CommonManager = tLaneSettingCommonSettingManager;
using Readout = SettingReadout;

// The readout picks a name by the saved number, so the order here must match the numbers already
// saved. Tap, hold and long notes share this list.
constexpr std::array<std::string_view, 8> kNoteSkinNames = {"LBa1", "LBa2",  "LBa3",  "LBa4",
                                                            "LBb1", "初期1", "初期2", "ステルス"};
constexpr std::array<std::string_view, 2> kLayoutNames = {"A", "B"};
// The size tags set a large initial before smaller letters, so that "S" and "hort" read as one
// word in a narrow row.
constexpr std::array<std::string_view, 4> kFastLateNames = {"OFF", "<size=74>S</size><size=40>hort</size>",
                                                            "<size=74>M</size><size=40>iddle</size>",
                                                            "<size=74>L</size><size=40>ong</size>"};
constexpr std::array<std::string_view, 3> kFastLateJudgeNames = {"<size=74>虹</size><size=40>JUST</size>",
                                                                 "<size=74>黄</size><size=40>JUST</size>",
                                                                 "<size=74>G</size><size=40>OOD</size>"};

/// Stacks rows down a page.
class Rows {
 public:
  // The page is held by reference and must outlive the rows. A copy goes on from the same height
  // independently, so two copies of one Rows would place rows on top of each other.
  explicit Rows(Object& page) : page_(page) {}

  // Only lays out the row and its readout. The row is returned because the caller must still
  // connect the two buttons.
  ui::StepperRow Stepper(const char* name, Caption caption, Readout::Source source) {
    const ui::StepperRow row = ui::Stepper(page_, name, Next(kRow), caption);
    row.value.object().Add<Readout>(row.value, std::move(source));
    return row;
  }

  /// One whose buttons `tLaneSettingInput` finds, as `name` followed by "Up" and "Down".
  void RayStepper(const std::string& name, Caption caption, Readout::Source source) {
    const ui::StepperRow row = Stepper(name.c_str(), caption, std::move(source));
    for (Object* button : {&row.down.object(), &row.up.object()}) {
      // The setting's name goes in front of the button's own, so "Tilt" and "Up" give "TiltUp".
      // Renaming a row here breaks its link with the input.
      button->name = name + button->name;
      // The collider lets a ray find the button; no tap handler is attached.
      button->Add<Collider>();
    }
  }

  // A row with a single button that shows the current value on its face, for settings with two
  // states.
  Button& Switch(const char* name, Caption caption, Readout::Source source) {
    const Rect rect = Next(kRow);
    // On a page 672 wide, 60 percent would be 403.2, so the button is capped at 400 and the
    // caption gets the remaining 256 after a gap of 16.
    const float width = std::min(rect.w * 0.6f, 400.0f);
    ui::Label(page_, "Caption", {0, rect.y, rect.w - width - 16, kRow}, caption, ui::kStrong.Sized(28));
    // The button's own text stays empty because the readout's label lies over it.
    Button& button = ui::TextButton(page_, name, {rect.w - width, rect.y, width, kRow}, "");
    Text& value = ui::Label(button.object(), "Value", button.object().Area(), {}, ui::kNumber.Sized(34).Centred());
    button.object().Add<Readout>(value, std::move(source));
    return button;
  }

  void Note(Caption caption) { ui::Label(page_, "Note", Next(190), caption, ui::kNote.Wrapped().FromTop()); }

 private:
  // Six rows of this height end at 560, which just fits a page 570 high; a seventh would not.
  static constexpr float kRow = 80;

  // Hands out the current height and moves on by the row plus a gap of 16, so rows of 80 start at
  // 0, 96 and 192. Each call uses up space, so it is made once per row.
  Rect Next(float height) { return {0, std::exchange(y_, y_ + height + 16), page_.rect.w, height}; }

  Object& page_;
  float y_ = 0;
};

// The one page whose rows change settings through the common manager.
void TimingPage(Rows rows, CommonManager& common) {
  // The speed is shown 3 lower than it is saved: a saved 9 reads as 6.0. Code that uses the saved
  // value must not take the displayed number for it.
  const auto speed =
      rows.Stepper("Speed", Caption("Note speed"), [] { return FormatNumber(LoadNotesSpeed() - 3, "0.0"); });
  speed.down.OnTap(common, &CommonManager::SpeedDownButton);
  speed.up.OnTap(common, &CommonManager::SpeedUpButton);
  rows.Stepper("JudgeAdjust", Caption("Music offset"), Readout::Number(LoadJudgeControlValue, "0.00"))
      .OnStep(common, &CommonManager::JudgeAdjustChange);
  rows.Stepper("JudgeDelay", Caption("Judge delay"), Readout::Number(LoadJudgeDelayValue, "0.00"))
      .OnStep(common, &CommonManager::JudgeDelayChange);
  // Moves in steps of 5 and adds the percent sign only for display, while the saved value stays a
  // plain number.
  rows.Stepper("TapSound", Caption("Tap sound"), [] { return FormatNumber(LoadTapSound(), "00") + "%"; })
      .OnStep(common, &CommonManager::TapSoundChange, -5, 5);
  rows.Note(
      Caption("Tap the falling notes in time with the music, then add the average to the judge delay.\nIf the notes "
              "and the music disagree, change the music offset."));
}

// The longest page, with six rows. The first two report to the manager, and the other four are
// left to the ray input.
void LanePage(Rows rows, Manager& manager) {
  rows.Stepper("BackSkin", Caption("Stage skin"), Readout::Choice(LoadBackSkin, BackSkinNames))
      .OnStep(manager, &Manager::LaneBackChange, -1, 1);
  rows.Stepper("StageWidth", Caption("Stage width"), Readout::Number(LoadStageWidth, "0.00"))
      .OnStep(manager, &Manager::LaneWidthChange, -0.05f, 0.05f);
  // These four names are the contract with tLaneSettingInput: it looks for "TiltUp", "CameraDown"
  // and so on.
  rows.RayStepper("Tilt", Caption("Lane tilt"), Readout::Number(LoadLaneTilt, "0.0"));
  rows.RayStepper("Camera", Caption("Camera height"), Readout::Number(LoadCameraPos, "0.0"));
  rows.RayStepper("Out", Caption("Lane edges"), Readout::Number(LoadOutSide, "0.0"));
  rows.RayStepper("BackGr", Caption("Lane darkness"), Readout::Number(LoadBackgroundValue, "0.0"));
}

// Each kind of note has its own saved skin, so the three can be mixed freely.
void NotesPage(Rows rows, Manager& manager) {
  rows.Stepper("NoteSkin", Caption("Tap notes"), Readout::Choice(LoadNoteSkin, kNoteSkinNames))
      .OnStep(manager, &Manager::NoteSkinChange, -1, 1);
  rows.Stepper("HoldSkin", Caption("Hold notes"), Readout::Choice(LoadHoldSkin, kNoteSkinNames))
      .OnStep(manager, &Manager::HoldSkinChange, -1, 1);
  rows.Stepper("LongSkin", Caption("Long notes"), Readout::Choice(LoadLongSkin, kNoteSkinNames))
      .OnStep(manager, &Manager::LongSkinChange, -1, 1);
  rows.Stepper("NoteHeight", Caption("Note thickness"), Readout::Number(LoadNoteHeight, "0"))
      .OnStep(manager, &Manager::NoteHeightChange, -1, 1);
  // The change method is given no value, so it has to work out the new state itself.
  rows.Switch("KeyBeam", Caption("Touch flash"), Readout::Switch(LoadKeyBeam, "ON", "OFF"))
      .OnTap(manager, &Manager::KeyBeamChange);
}

// Mixes a stepper, which passes its signed step of half a unit, with switches whose methods
// receive no amount.
void ScorePage(Rows rows, Manager& manager) {
  rows.Stepper("ScoreHeight", Caption("Score height"), Readout::Number(LoadScoreHeight, "0.0"))
      .OnStep(manager, &Manager::ScoreHeightChange, -0.5f, 0.5f);
  rows.Switch("ScoreStyle", Caption("Score counting"), Readout::Switch(LoadScore, "減算", "加算"))
      .OnTap(manager, &Manager::ScoreChange);
  rows.Switch("ComboStyle", Caption("Combo colour"), Readout::Switch(LoadCombo, "白", "判定"))
      .OnTap(manager, &Manager::ComboChange);
  // Unlike the switch below, this one has a collider and no tap handler, so it responds only if
  // the input recognises the name "Layer".
  rows.Switch("Layer", Caption("Display layer"), Readout::Switch(LoadLayer, "前", "後")).object().Add<Collider>();
  rows.Switch("MultiPlayLayer", Caption("Rivals' scores"), Readout::Switch(LoadMultiPlayUiOrder, "前", "後"))
      .OnTap(manager, &Manager::MultiPlayLayerChange);
}

void JudgePage(Rows rows, Manager& manager) {
  rows.Stepper("JudgeHeight", Caption("Judgement height"), Readout::Number(LoadJudgeHeight, "0.0"))
      .OnStep(manager, &Manager::JudgeHeightChange, -0.5f, 0.5f);
  // This row chooses how long the mark is shown, and the next one from which judgement on it
  // appears.
  rows.Stepper("FastLateTime", Caption("Fast/late display"), Readout::Choice(LoadFastLate, kFastLateNames))
      .OnStep(manager, &Manager::FastLateChange, -1, 1);
  rows.Stepper("FastLateJudge", Caption("Fast/late from"), Readout::Choice(LoadFastLateJudge, kFastLateJudgeNames))
      .OnStep(manager, &Manager::FastLateJudgeChange, -1, 1);
  rows.Stepper("FLHeight", Caption("Fast/late height"), Readout::Number(LoadFLHeight, "0.0"))
      .OnStep(manager, &Manager::FLHeightChange, -0.5f, 0.5f);
  // There are just two layouts, so a switch is enough, although its text comes from a list of
  // names as in a stepper.
  rows.Switch("FLPos", Caption("Fast/late layout"), Readout::Choice(LoadFLPos, kLayoutNames))
      .OnTap(manager, &Manager::FLDisplayChange);
}

// The skin names come from a list defined elsewhere, so a new skin there needs no change to this
// row.
void GaugePage(Rows rows, Manager& manager) {
  rows.Stepper("GaugeSkin", Caption("Gauge skin"), Readout::Choice(LoadGaugeSkin, GaugeSkinNames))
      .OnStep(manager, &Manager::GaugeSkinChange, -1, 1);
  rows.Stepper("GaugeHeight", Caption("Gauge height"), Readout::Number(LoadGaugeHeight, "0.0"))
      .OnStep(manager, &Manager::GaugeHeightChange, -0.5f, 0.5f);
}

}  // namespace

// The page numbers must agree with the order of the tabs in AddTabs, or a tab would open another
// tab's rows. The manager must already hold its pages.
void FillLaneSettingPages(Manager& manager, CommonManager& common) {
  TimingPage(Rows(manager.Page(0)), common);
  LanePage(Rows(manager.Page(1)), manager);
  NotesPage(Rows(manager.Page(2)), manager);
  ScorePage(Rows(manager.Page(3)), manager);
  JudgePage(Rows(manager.Page(4)), manager);
  GaugePage(Rows(manager.Page(5)), manager);
}

}  // namespace olvex
