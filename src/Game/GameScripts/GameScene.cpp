/*
 * Assembles the play scene from the bottom up, so that each part exists before another is handed a
 * reference to it. The background comes first, then sound, stage and lanes, then the judge that
 * ties them to the display, then the input and notes that need the judge. The collected references
 * go to the manager, and the quit and retry buttons come last because they call back into it.
 */
#include "Common/SongData/SongData.h"
#include "Common/Ui/Kit.h"
#include "Game/GameScripts/Hud/Banner.h"
#include "Game/GameScripts/InputManager.h"
#include "Game/GameScripts/PlayMode.h"
#include "Game/GameScripts/tButtonCounter.h"
#include "Game/GameScripts/tGameManager.h"

namespace olvex {
namespace {

// The scale goes from 1 at t = 0 to 1.08 at t = 0.5 and back to 1 at t = 1, so the loop has no
// jump.
void Breathe(Object& picture) {
  const auto pose = [&picture](float t) { picture.scale = Vec3(1.04f - 0.04f * std::cos(glm::radians(360 * t))); };
  picture.Add<Animator>().Define({.name = "Breathe", .seconds = 8, .pose = pose, .loops = true}).SetTrigger("Breathe");
}

/// The picture that shows only where the mask lanes let it through.
void AddMaskImages(Scene& scene, const std::string& path) {
  // Each mask lane has a copy of the picture at its own order, the same number that `LaneWide`
  // gives to its mask.
  for (const int order : LaneWide::kMaskOrders) {
    Image& layer = ui::Art(scene.Canvas(), "MaskImages", kCanvas, path, Fit::Cover);
    layer.object().order = order;
    layer.masking = Masking::VisibleInside;
    layer.blend = Blend::Opaque;
    // Dimmed, since the notes fall in front of it.
    layer.color = Mix(kBlack, kWhite, 0.6f);
  }
}

void AddBackground(Scene& scene) {
  const std::string& song = SelectToGameDatas::SongDataName;
  const std::string masked = SelectToGameDatas::MaskLane ? SongData::GetMaskBackground(song) : "";
  // With the mask option off, or for a song without a masked background, the jacket is shown
  // dimmed and no mask layers are made.
  if (masked.empty()) return ui::AddBackdrop(scene, "").ShowDimmed(SongData::GetJacket(song));
  Breathe(ui::AddBackdrop(scene, masked).image.object());
  AddMaskImages(scene, SongData::GetMaskImages(song));
}

}  // namespace

// The locals refer to components that belong to objects in the scene, so the returned references
// outlive this call.
tGameManager::Refs BuildPlayField(Scene& scene) {
  Object& world = scene.World();
  AddBackground(scene);
  auto& music = world.AddChild("MusicPlayer").Add<tMusicPlayerGame>();
  auto& clicks = world.AddChild("ClickSounds").Add<tClickSounds>();
  auto& stage = world.AddChild("Stage").Add<Stage>();
  auto& lanes = world.AddChild("Lanes").Add<LaneManager>();
  // Nothing is handed a reference to the dummy lanes, so the rest of the field works the same
  // without them.
  if (SelectToGameDatas::DummyLane) world.AddChild("DummyLanes").Add<DummyLaneManager>();
  PlayHud& hud = AddPlayHud(scene);
  auto& judge = world.AddChild("TimingJudge")
                    .Add<TimingJudge>({.lanes = lanes,
                                       .effectPool = world.AddChild("Effects").Add<EffectPool>(),
                                       .hud = hud,
                                       .clickSounds = clicks});
  // Needs the judge, the lanes and the stage, so it can only follow them.
  world.AddChild("InputManager").Add<InputManager>({.timingJudge = judge, .lanes = lanes, .stage = stage});

  return {
      .musicPlayerGame = music,
      .notePool = world.AddChild("Notes").Add<NotePool>({.lanes = lanes, .timingJudge = judge, .clickSounds = clicks}),
      .timingJudge = judge,
      .lanes = lanes,
      .stage = stage,
      .hud = hud,
      .ready = scene.Canvas().AddChild("Ready", {576, 400, 768, 168}).Add<Ready>(),
      .autoCaption = ui::Pill(scene.Canvas(), "AutoPlay", {840, 28, 240, 48}, "AUTO PLAY").object(),
      .gameOverCover = AddGameOverCover(scene.Canvas()),
      .fade = AddFade(scene),
  };
}

void AddPlayButtons(Scene& scene, tGameManager& manager) {
  // Holds the manager by reference, so the manager has to live as long as the buttons that may
  // call this.
  const auto stop = [&manager] { manager.StopPlay(); };
  AddQuitButton(scene, manager.Parts().fade, stop);
  AddRetryButton(scene, manager.Parts().fade, stop);
}

void BuildGameScene(Scene& scene) {
  // The field is built before the manager, which takes it whole; the buttons then get the fade
  // from the manager's parts.
  const tGameManager::Refs field = BuildPlayField(scene);
  AddPlayButtons(scene, scene.World().AddChild("GameManager").Add<tGameManager>(field));
}

}  // namespace olvex
