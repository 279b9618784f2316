/*
 * Saves the prize titles the player lacks, starts the draw animation and, once the scene sets
 * isTapReady, opens the reward window on a tap. The stored pull number links Gacha to Update.
 */
#include "Account/Gacha/GachaManager.h"

#include "Account/User/MyUserData.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/ShareScreen.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Scene.h"

namespace olvex {
namespace {

constexpr std::string_view kPullsKey = "AF_Count";

}  // namespace

void GachaManager::Start() { tBGMPlayer::Instance().TitleMusicPlay(); }

void GachaManager::Gacha() {
  auto& titles = MyUserData::cUser().cAchieveDataMgr;
  for (const char* prize : kPrizes) {
    if (!titles.ExistsAchieve(prize)) std::ignore = titles.SaveAchievementIdAsync(prize, 0);
  }
  refs_.gachaAnim.SetTrigger("Gacha");
  Preferences::SetInt(kPullsKey, 1);
}

void GachaManager::Update() {
  if (!isTapReady || !Input::PointerDown()) return;
  // Pulls are stored from 1 and rewards indexed from 0, so 1 opens rewards[0], while the default 0
  // becomes -1 and opens nothing.
  const int reward = Preferences::GetInt(kPullsKey, 0) - 1;
  if (reward >= 0 && reward < std::ssize(refs_.rewards)) refs_.rewards[reward]->SetActive(true);
}

void GachaManager::RetrunTitle() { Scene::Load(SceneName::Title); }

Task<> GachaManager::TweetButtonOnClick() { return ShareScreen("#ZORVIK_Olvex \n 10連ガチャを回しました！！ \n"); }

}  // namespace olvex
