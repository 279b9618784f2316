/*
 * Builds the lane-setting scene: a panel of settings at the left and a working preview lane with a
 * row of sample notes beside it. The parts are made in the order of their needs, since most take
 * references to earlier ones: the panel before the judge that writes into it, and the judge before
 * the manager that previews with it. The pages are filled once the manager exists, and the tabs
 * and the ray input come last.
 */
#include "Common/Ui/Kit.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/LaneSetting/LaneSettingPages.h"
#include "Game/LaneSetting/tLaneSettingInput.h"
#include "Game/LaneSetting/tLaneSettingOffsetInput.h"
#include "Platform/Scene/Collider.h"

namespace olvex {
namespace {

// Shared by the working lane and the samples, so the notes shown have the width of those that
// fall.
constexpr float kLaneWidth = 2;
// With a width of 2 the sample lane covers 2 to 4 on the x axis.
constexpr float kSampleLaneX = 3;

// Adds a picture running the whole length of the stage. It is centred on `x`, which is why a lane
// 2 wide has its edges at -1 and 1.
Image& Strip(Object& lane, const char* name, float x, float width, const char* picture, int order) {
  Object& strip = lane.AddChild(name, Stage::kMiddle + Vec3(x, 0, 0), {width, Stage::kLength});
  strip.order = order;
  return strip.Add<Image>(picture);
}

// The member pointer names the sprite of a NoteLook to show, so one helper serves all four
// samples. Only the long body passes a height.
SkinChange& Sample(Object& lane, const char* name, float y, Sprite NoteLook::*skin, float height = 0) {
  return lane.AddChild(name, {0, y, 0}, {NoteLook::WidthIn(kLaneWidth), height}).Add<SkinChange>(skin);
}

/// The panel at the left, which leaves the middle and the right to the preview.
Object& SettingsPanel(Scene& scene) {
  Object& panel =
      ui::Panel(scene.Canvas(), "Settings", {24, 24, 720, 1032}, ui::look::Edged(ui::look::kWindow, ui::kLine));
  panel.order = ui::kWindowOrder;
  // Carries a Collider and no tap handler, like the ray rows of the pages, so the ray input has to
  // act on it.
  ui::GlyphButton(panel, "Menu", {24, 24, 98, 72}, "Back").object().Add<Collider>();
  ui::Label(panel, "Heading", {146, 22, 550, 52}, "LANE SETTINGS", ui::kHeading.Sized(42).Spaced(0.08f));
  ui::Label(panel, "Caption", {148, 72, 550, 30}, Caption("Changes are saved at once"),
            ui::kStrong.Sized(22).Painted(ui::kQuiet));
  return panel;
}

Text& OffsetReadout(Object& panel, const char* name, int column, Caption caption, Color color) {
  // The area of 672 is split into two columns with a gap of 16, which makes each well 328 wide.
  Object& well = ui::Panel(panel, name, Rect{24, 880, 672, 128}.Column(column, 2, 16), ui::look::kSunken);
  ui::Label(well, "Caption", {0, 10, well.rect.w, 36}, caption, ui::kNote.Centred());
  // The dashes stand until a measured offset is written into the returned text.
  return ui::Label(well, "Value", {0, 46, well.rect.w, 72}, "--", ui::kNumber.Sized(56).Centred().Painted(color));
}

void AddTabs(Object& panel, tLaneSettingMgr& manager) {
  // Six tabs fill two rows of three, each 216 by 72. Tab 4 has row 4 / 3 = 1 and column 4 % 3 = 1,
  // the middle of the lower row.
  constexpr Rect kTabs{24, 116, 672, 156};
  // A caption's place is the number passed to PageChange, so this order must follow
  // FillLaneSettingPages.
  const std::array<Caption, tLaneSettingMgr::MAXTABCOUNT> captions = {
      Caption("Timing"), Caption("Lanes"), Caption("Notes"), Caption("Score"), Caption("Judgement"), Caption("Gauge")};
  std::vector<Object*> tabs;
  for (int i = 0; i < std::ssize(captions); ++i) {
    const Rect slot = kTabs.Row(i / 3, 2, 12).Column(i % 3, 3, 12);
    tabs.push_back(&ui::TextButton(panel, fmt::format("Tab {}", i), slot, captions[i]).object());
  }
  // The list of tabs is captured by value because the local vector is gone when a tab is tapped.
  // The manager is captured by reference and must live as long as the panel.
  auto& choice = panel.Add<Dropdown>(0, [tabs, &manager](int chosen) {
    for (int i = 0; i < std::ssize(tabs); ++i) ui::SetSelected(*tabs[i], i == chosen);
    manager.PageChange(chosen);
  });
  // Taps go through the dropdown rather than straight to the manager, so the highlighted tab and
  // the open page change together.
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->Get<Button>()->OnTap(choice, &Dropdown::SetValue, i);
}

// The pages all lie in the same place, to be shown one at a time. They end at 866, above the
// offset readouts that start at 880.
std::array<Object*, tLaneSettingMgr::MAXTABCOUNT> EmptyPages(Object& panel) {
  std::array<Object*, tLaneSettingMgr::MAXTABCOUNT> pages{};
  for (std::size_t i = 0; i < pages.size(); ++i)
    pages[i] = &panel.AddChild(fmt::format("Page {}", i), Rect{24, 296, 672, 570});
  return pages;
}

}  // namespace

void BuildLaneSettingScene(Scene& scene) {
  Object& world = scene.World();
  ui::AddBackdrop(scene);
  AddFade(scene);
  Object& panel = SettingsPanel(scene);
  auto& stage = world.AddChild("Stage").Add<Stage>();
  auto& clicks = world.AddChild("ClickSounds").Add<tClickSounds>();
  PlayHud& hud = AddPlayHud(scene);

  Object& lanes = world.AddChild("Lanes");
  auto& lane = lanes.AddChild("Lane ").Add<LaneWide>({});
  // A single lane is enough to tap against and to show the effect of each setting.
  lane.SetShape(1, kLaneWidth);
  // The judge flashes this lane's own beam and writes its results into the two readouts on the
  // panel.
  auto& judge = world.AddChild("TimingJudge")
                    .Add<tLaneSettingTimingJudge>({
                        .keyBeam = lane.Beam(),
                        .effectPool = world.AddChild("Effects").Add<EffectPool>(),
                        .hud = hud,
                        .clickSounds = clicks,
                        .offsetPreview1 = OffsetReadout(panel, "LastOffset", 0, Caption("Last tap"), ui::kText),
                        .offsetPreview10 = OffsetReadout(panel, "MeanOffset", 1, Caption("Average of ten"), ui::kCyan),
                    });
  world.AddChild("OffsetInput").Add<tLaneSettingOffsetInput>({.timingJudge = judge, .lane = lane, .stage = stage});

  // Both lanes share the parent `lanes`. In the samples the long body is centred at 3.5 with a
  // height of 2, so its lower end is at 2.5, exactly where the long note's start is placed.
  Object& samples = lanes.AddChild("SampleLane", {kSampleLaneX, 0, 0}, {0, 0});
  samples.order = DrawOrder::kNote;
  // The manager receives the live lane, the samples and the empty pages together, so that one
  // change can reach them all.
  auto& manager = world.AddChild("LaneSettingMgr")
                      .Add<tLaneSettingMgr>({
                          .stage = stage,
                          .hud = hud,
                          .lane = lane,
                          .offsetPreview = lanes.AddChild("NoteLane")
                                               .Add<tLaneSettingOffsetPreview>(
                                                   {.lane = lane, .timingJudge = judge, .clickSounds = clicks}),
                          .noteParent = lanes,
                          .spr = Strip(samples, "Back", 0, kLaneWidth, "Play/LaneBack", DrawOrder::kLane),
                          .edges = {&Strip(samples, "Left", -1, 0.035f, "Play/LaneEdge", DrawOrder::kLaneEdge),
                                    &Strip(samples, "Right", 1, 0.035f, "Play/LaneEdge", DrawOrder::kLaneEdge)},
                          .samples = {&Sample(samples, "Note", 0.9f, &NoteLook::tap),
                                      &Sample(samples, "Hold", 1.7f, &NoteLook::hold),
                                      &Sample(samples, "Long", 3.5f, &NoteLook::longBody, 2),
                                      &Sample(samples, "LongStart", 2.5f, &NoteLook::longStart)},
                          .laneSettingPageObj = EmptyPages(panel),
                      });
  // The common manager is created here on the manager's own object. Filling needs the pages handed
  // over just above.
  FillLaneSettingPages(manager, manager.object().Add<tLaneSettingCommonSettingManager>(clicks));
  AddTabs(panel, manager);
  // Added once the named buttons with colliders that it serves are in place.
  manager.object().Add<tLaneSettingInput>(
      {.myPage = manager, .sceneChangeCamera = scene.MainCamera().object().Add<SceneChangeCamera>(true)});
}

}  // namespace olvex
