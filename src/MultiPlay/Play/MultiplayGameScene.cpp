/*
 * Builds a room's play scene by adding the live scores, a commentator's view and a waiting note to
 * the play field. The two racks carry names from MultiPlayGameManager, which uses the same
 * constants to place score cards in them. The manager is added near the end, once the objects it
 * refers to exist, and decides at run time which of them are shown.
 */
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/SongData/SongData.h"
#include "Common/Ui/Kit.h"
#include "Game/GameScripts/tButtonCounter.h"
#include "MultiPlay/MultiPlayScenes.h"
#include "MultiPlay/Play/MultiPlayGameManager.h"
#include "Platform/Window/tBleed.h"

namespace olvex {
namespace {

constexpr Rect kTournamentJacket{64, 264, 672, 480};

/// The commentator's view, which covers the owner's play.
Object& TournamentView(Scene& scene) {
  Object& view = scene.Canvas().AddChild("TournamentView");
  // Stays hidden until the manager's Start shows it on the tournament owner's device.
  view.SetActive(false);
  view.Add<Blocker>();
  Image& back = ui::Art(view, "Back", kCanvas, {}, Fit::Cover);
  back.blend = Blend::Opaque;
  back.object().Add<tBleed>();
  // The song is read while the scene is being built, so it has to be chosen before the scene
  // loads.
  ui::Backdrop{back}.ShowDimmed(SongData::GetJacket(SelectToGameDatas::SongDataName));
  ui::Label(view, "Heading", {158, 28, 900, 84}, "TOURNAMENT", ui::kHeading.Sized(52).Spaced(0.12f));
  ui::Pill(view, "Live", {1716, 44, 140, 52}, "LIVE", ui::kMagenta);
  // The negative inset widens the jacket's rectangle by 4 on each side, to 60, 260, 680, 488, so
  // the border lies around the picture.
  ui::Figure(view, "JacketFrame", kTournamentJacket.Inset(-4), {Outline::Box, ui::kInk, ui::kCyan, 4});
  ui::Label(view, "SongName", {64, 770, 672, 140}, SelectToGameDatas::SongDisplayName,
            ui::kStrong.Sized(48).Centred().Wrapped().FromTop());
  // Holds four large cards exactly: 4 × 200 high plus 3 gaps of 24 makes 872, and 1072 is the
  // card's width in SynchroScoreObject::Build.
  view.AddChild(MultiPlayGameManager::kTournamentRack, {784, 264, 1072, 872}).Add<CardRack>(CardRack::Layout::Rows, 24);
  return view;
}

Object& WaitingNote(Scene& scene) {
  Object& note = ui::Panel(scene.Canvas(), "WaitingNote", {650, 150, 620, 84});
  ui::Spinner(note, "Spinner", {52, 42}, 48);
  ui::Label(note, "Text", {96, 0, 500, 84}, Caption("Waiting for the other players..."),
            ui::kStrong.Sized(28).Centred());
  return note;
}

}  // namespace

void BuildMultiplayGameScene(Scene& scene) {
  const tGameManager::Refs field = BuildPlayField(scene);
  Object& scores = scene.Canvas().AddChild("MultiPlayScores");
  // Groups the rack and the player's own labels, so StartSong can hide them together. The rack
  // below fits four small cards: 4 × 56 + 3 × 6 = 242.
  Object& standings = scores.AddChild("Standings");
  // The upper corners are the places that the lanes reach least.
  standings.AddChild(MultiPlayGameManager::kRivalsRack, {16, 164, 212, 242}).Add<CardRack>(CardRack::Layout::Rows, 6);
  Object& tournament = TournamentView(scene);

  const MultiPlayGameManager::RoomRefs room{
      .multiPlayScoreCanvas = scores,
      .canvasObj = standings,
      .rankText = ui::Label(standings, "MyRank", {1648, 140, 240, 90}, {}, ui::kNumber.Sized(76).Right().Shadowed()),
      .scoreDifferenceText =
          ui::Label(standings, "MyDistance", {1648, 226, 240, 48}, {}, ui::kNumber.Sized(36).Right().Shadowed()),
      .tournamentCanvas = tournament,
      .tournamentJacket = ui::Art(tournament, "Jacket", kTournamentJacket, {}, Fit::Cover),
      .waitingNote = WaitingNote(scene),
      .warningBox = AddWarningBox(scene),
  };
  auto& manager = scene.World().AddChild("GameManager").Add<MultiPlayGameManager>(field, room);
  // The callback keeps a reference to the manager, so it must not be called after the manager is
  // gone.
  AddQuitButton(scene, field.fade, [&manager] { manager.Quit(); });
}

}  // namespace olvex
