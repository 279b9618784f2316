/*
 * Reads a chart's lane positions and widths into two tracks, and each frame gives every lane its
 * shape for the current play time. The real lanes and the scenery lanes share this code; the
 * `dummy` flag selects the chart data, the object names and whether the manager may switch itself
 * off.
 */
#include "Game/GameScripts/LaneManager.h"

#include "Common/SongData/SongData.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/PlayMode.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Game/GameScripts/tMusicPlayerGame.h"
#include "Platform/Core/Log.h"

namespace olvex {
namespace {

LaneMotion ReadMotion(bool dummy) {
  const std::string& song = SelectToGameDatas::SongDataName;
  const std::string chart = PlayedChartName();
  const auto positions = dummy ? SongData::GetDummyNotePosInfo(song, chart) : SongData::GetNotePosInfo(song, chart);
  const auto widths = dummy ? SongData::GetDummyNoteWideInfo(song, chart) : SongData::GetNoteWideInfo(song, chart);
  const float stageWidth = ySaveData::LoadStageWidth();
  // Mirroring flips the sign of positions only: a lane at 2 goes to -2, while a negative width
  // would make no sense.
  return {LaneTrack(tLaneInfo::GetLaneInfos(positions, SelectToGameDatas::Mirror ? -1 : 1, stageWidth)),
          LaneTrack(tLaneInfo::GetLaneInfos(widths, 1, stageWidth))};
}

}  // namespace

LaneManager::LaneManager(bool dummy) : motion_(ReadMotion(dummy)) {
  updateOrder = UpdateOrder::kLanes;
  for (int lane = 0; lane < LANEMAX; ++lane) {
    lanes_[lane] = &object()
                        .AddChild(fmt::format("{} {}", dummy ? "DummyLane" : "Lane", lane))
                        .Add<LaneWide>({.myLaneNum = lane,
                                        .dummy = dummy,
                                        .masked = SelectToGameDatas::MaskLane,
                                        .isClMirror = HasExtraRule("NoteMirror")});
  }
  if (!dummy) return;
  // Scenery is optional in a chart. Both tracks are needed to shape a lane, so if either is empty
  // the manager stays disabled.
  enabled = !motion_.lanePos.IsEmpty() && !motion_.laneWide.IsEmpty();
  Log::Debug("{}", enabled ? "ダミーあるよ（笑）" : "ダミーなんかねえよ");
}

void LaneManager::Update() {
  // Both tracks must move to the new time before any lane reads its value.
  motion_.MoveTo(tMusicPlayerGame::playTime);
  for (int lane = 0; lane < LANEMAX; ++lane) lanes_[lane]->SetShape(motion_.lanePos[lane], motion_.laneWide[lane]);
}

}  // namespace olvex
