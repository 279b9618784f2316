/*
 * Assembles the play scene and connects its parts. The backdrop, props, field and HUD come first,
 * because the components take references to their objects. The components follow in order of
 * dependence: music, clicks and life, then the judge, then the game manager, and last the anomaly
 * manager that reads it. In play, touches go from EightInput to the judge, and new notes reach the
 * judge through the pool.
 */
#include "Common/Ui/Kit.h"
#include "Eight/EightScenes.h"
#include "Eight/Play/EightField.h"
#include "Eight/Play/EightHud.h"
#include "Eight/Play/EightIhenManager.h"
#include "Eight/Play/EightInput.h"
#include "Game/GameScripts/Hud/Banner.h"
#include "Game/GameScripts/tButtonCounter.h"

namespace olvex {

void BuildEightScene(Scene& scene) {
  Object& world = scene.World();
  Object& canvas = scene.Canvas();
  ui::AddBackdrop(scene, "Eight/Background");
  const IhenProps props = AddIhenProps(scene);
  const EightField field = AddEightField(scene);
  // Reads the static level, which must be chosen before the scene is built.
  const EightHud hud = AddEightHud(scene, GameLevelOf(EightGameManager::gameLevel).label);

  auto& music = world.AddChild("MusicPlayer").Add<EightMusicPlayer>();
  auto& clicks = world.AddChild("ClickSounds").Add<EightClickSounds>();
  // The life bar writes to both gauges and the label in its constructor, so they must exist by
  // now.
  auto& life = world.AddChild("LifeBar").Add<EightLifeBar>({*field.phaseLife, *field.mainLife, hud.lifeCount});
  auto& judge = world.AddChild("TimingJudge")
                    .Add<EightTimingJudge>({
                        .keyBeams = field.keyBeams,
                        .judgeTxt = hud.judgeTxt,
                        .flTxt = hud.flTxt,
                        .comboTxt = hud.comboTxt,
                        .eightLifeBar = life,
                        .effectPool = world.AddChild("Effects").Add<EightEffectPool>(),
                        .clickSounds = clicks,
                    });
  world.AddChild("Input").Add<EightInput>(judge);

  // The note pool is made within this call and needs the judge, which it tells of each note it
  // hands out.
  auto& game =
      world.AddChild("EightGameManager")
          .Add<EightGameManager>({
              .musicPlayerGame = music,
              .clickSounds = clicks,
              .notePool = world.AddChild("Notes").Add<EightNotePool>({field.lanes, judge}),
              .timingJudge = judge,
              .eightLifeBar = life,
              .phaseGauge = *field.phaseGauge,
              .phaseText = hud.phaseText,
              .ready = canvas.AddChild("Ready", {576, 690, 768, 168}).Add<Ready>(),
              .retryBlock = hud.retryBlock,
              .infoWindowAnimator = hud.infoWindow,
              .damageFlame = hud.damageFlame,
              .infoTextMain = hud.infoTextMain,
              .infoTextSub = hud.infoTextSub,
              .eightDebug = props.debugLine,
              .anomaryCompObj = AddBanner(canvas, "Complete", "COMPLETE", Paint::Across({ui::kGreen, ui::kCyan})),
              .gameoverCover = AddGameOverCover(canvas),
              .fade = AddFade(scene),
          });
  // Gets the same lanes as the note pool, so lifting a lane carries its notes along.
  world.AddChild("IhenManager")
      .Add<EightIhenManager>({
          .eightGameManager = game,
          .clickSounds = clicks,
          .lane = field.lanes,
          .keyBeam = field.keyBeams,
          .retryImage = hud.retryImage,
          .ihenMakimodosiText = hud.hint,
          .props = props,
      });
  hud.rewind.OnTap(game, &EightGameManager::Restart);
  // The music reference names a component in the scene and not a local object, so the callback can
  // use it after this function returns.
  AddQuitButton(scene, game.Parts().fade, [&music] { music.MusicStop(); });
}

}  // namespace olvex
