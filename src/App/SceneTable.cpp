/*
 * Pairs the name of each scene with the function that builds it, and hands the pairs over as one
 * list. Application passes the list to the engine and then loads its front entry by name, so the
 * order decides where the game begins. The builders are only referred to here, and no scene is
 * built while the list is made.
 */
#include "App/SceneTable.h"

#include "Account/ProfileScenes.h"
#include "Account/Tutorial/TutorialScripts.h"
#include "Common/System/SceneName.h"
#include "Download/DownloadScene.h"
#include "Eight/EightScenes.h"
#include "Game/GameScripts/tGameManager.h"
#include "Game/LaneSetting/tLaneSettingMgr.h"
#include "Menu/MenuSceneManager.h"
#include "MultiPlay/MultiPlayScenes.h"
#include "Result/ResultScenes.h"
#include "SongSelect/Boss/VssMain.h"
#include "SongSelect/Course/MedleySelectManager.h"
#include "SongSelect/Event/EventManager.h"
#include "SongSelect/Event/EventTimeMachineMain.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"
#include "SongSelect/LimitBreak/tLbJucgeBetaTest.h"
#include "SongSelect/Pelmora/Pelmora.h"
#include "SongSelect/Special/Dromel.h"
#include "SongSelect/Special/DromelPlay.h"
#include "Title/TitleScene.h"

namespace olvex {

// Each call returns a new vector, so a change to one result does not reach another caller's. A new
// scene needs its name in SceneName, a builder declared by one of the included headers and an
// entry here.
std::vector<SceneEntry> SceneTable() {
  // Title has to stay at the front, since an entry put above it would become the starting scene.
  // The order after it has no effect on the start. Names and builders do not always match:
  // PlayFabTest is built by BuildDataTransferScene and MultiPlayWaitingRoom by
  // BuildWaitingRoomScene, so look up the entry rather than derive one name from the other.
  return {
      // Start-up
      {SceneName::Title, BuildTitleScene},
      {SceneName::Credit, BuildCreditScene},
      {SceneName::Download, BuildDownloadScene},
      {SceneName::Menu, BuildMenuScene},
      {SceneName::Tutorial, BuildTutorialScene},

      // Play
      {SceneName::Game, BuildGameScene},
      {SceneName::LaneSetting, BuildLaneSettingScene},

      // Selection
      {SceneName::SongSelect, BuildSongSelectScene},
      {SceneName::MedleySelect, BuildMedleySelectScene},
      {SceneName::Event, BuildEventScene},
      {SceneName::EventTimeMachine, BuildEventTimeMachineScene},
      {SceneName::VSSelect, BuildVSSelectScene},
      {SceneName::LbJudgeChallenge, BuildLbJudgeChallengeScene},
      {SceneName::DromelPlay, BuildDromelPlayScene},
      {SceneName::Dromel, BuildDromelScene},

      // Results
      {SceneName::Result, BuildResultScene},
      {SceneName::ChartLabResult, BuildChartLabResultScene},
      {SceneName::EventResult, BuildEventResultScene},
      {SceneName::MedleyResult, BuildMedleyResultScene},
      {SceneName::OlderResult, BuildOlderResultScene},
      {SceneName::OlderChartLabResult, BuildOlderChartLabResultScene},
      {SceneName::OlderEventResult, BuildOlderEventResultScene},
      {SceneName::OlderMedleyResult, BuildOlderMedleyResultScene},

      // Profile
      {SceneName::AchieveSelect, BuildAchieveSelectScene},
      {SceneName::Ranking, BuildRankingScene},
      {SceneName::RateList, BuildRateListScene},
      {SceneName::Shop, BuildShopScene},
      {SceneName::IconSelect, BuildIconSelectScene},
      {SceneName::PartnerSelect, BuildPartnerSelectScene},
      {SceneName::News, BuildNewsScene},
      {SceneName::Gacha, BuildGachaScene},
      {SceneName::PlayFabTest, BuildDataTransferScene},
      {SceneName::Pelmora, BuildPelmoraScene},
      {SceneName::PelmoraRanking, BuildPelmoraRankingScene},

      // Eight
      {SceneName::EightSelect, BuildEightSelectScene},
      {SceneName::Eight, BuildEightScene},
      {SceneName::EightResult, BuildEightResultScene},
      {SceneName::EightIhenList, BuildEightIhenListScene},

      // Multiplayer
      {SceneName::MultiPlayWaitingRoom, BuildWaitingRoomScene},
      {SceneName::MultiplayGame, BuildMultiplayGameScene},
      {SceneName::MultiPlayResult, BuildMultiPlayResultScene},
  };
}

}  // namespace olvex
