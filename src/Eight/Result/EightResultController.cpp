/*
 * Turns the hand-off of a finished play into the result screen and saves it. Awake fills the
 * widgets from the static fields, so these have to be set before the scene is built. Start then
 * changes the music and launches the save, unless no phase was played. Copying and sharing use the
 * same text.
 */
#include "Eight/Result/EightResultController.h"

#include <algorithm>

#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Common/System/NowLoding.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Eight/EightRecords.h"
#include "Eight/Play/EightGameManager.h"
#include "Result/Frame/SaveFailure.h"
#include "Result/Sharing/ResultShare.h"

namespace olvex {
namespace {

// The limits are inclusive: 280 is still S+, 279 is S, and C is left for a life of 0 or below.
Rank RankOf(int life) {
  if (life >= 280) return Rank::SPlus;
  if (life >= 200) return Rank::S;
  if (life >= 150) return Rank::AA;
  if (life >= 100) return Rank::A;
  return life >= 1 ? Rank::B : Rank::C;
}

std::string_view LevelLabel() { return GameLevelOf(EightGameManager::gameLevel).label; }

// Goes by life, not by `isClear`. Level 2 with 120 life left reads "難易度ふつうをライフ120で完走！"; at 0 or
// less the text becomes a challenge without a number.
std::string ResultText(int life) {
  return fmt::format("{}異変音ゲー「Brenvold」　難易度{}{}\n", ResultShare::kFirstLine, LevelLabel(),
                     life <= 0 ? "に挑戦！" : fmt::format("をライフ{}で完走！", life));
}

}  // namespace

void EightResultController::Awake() {
  GenerateCellsIhens();
  // A life below 0 is shown as 0, and the padding keeps three digits: 85 gives "085/300".
  refs_.lifeScore.SetText(fmt::format("{:03}/{}", std::max(life, 0), kEightFullLife));
  refs_.difficultyText.SetText(LevelLabel());
  refs_.rankImage.SetSprite(RankImage::GetRankImage(RankOf(life)));
  // Full life outranks a plain clear. With neither, the medal image is left as it was built.
  if (life == kEightFullLife) {
    refs_.medalImage.SetSprite(MedalImage::GetMedalImage(Medal::AllJust));
  } else if (isClear) {
    refs_.medalImage.SetSprite("MedalImages/Clear");
  }
}

void EightResultController::Start() {
  tBGMPlayer::Instance().ResultMusicPlay();
  if (!eightInfos.empty()) StartTask(MainProcessAsync());
}

void EightResultController::GenerateCellsIhens() {
  std::vector<EightIhenItemData> items;
  items.reserve(eightInfos.size());
  for (const EightInfo& row : eightInfos) items.push_back({row.ihenId, row.ihenLevel, row.ihenName, row.isClear, true});
  refs_.gridView.UpdateData(std::move(items));
}

Task<> EightResultController::MainProcessAsync() {
  // The save begins at once and belongs to the process, so that leaving early loses nothing.
  Task<bool> save =
      Detach(SaveFailure::Watch(EightRecords::Save({EightGameManager::gameLevel, life, isClear, eightInfos})));
  // The save is already running, so a quick one is done before the loading sign appears, and the
  // await below waits only for what is left.
  co_await Delay(0.5);
  NowLoding::Show();
  co_await save;
  NowLoding::Hide();
}

void EightResultController::Back() {
  tBGMPlayer::Instance().MusicStop();
  refs_.fade.SceneChange(SceneName::EightSelect);
}

void EightResultController::Tweet() { StartTask(ResultShare::Share(ResultText(life))); }

void EightResultController::Clipboad() { refs_.clipboadObj.Copy(ResultText(life)); }

}  // namespace olvex
