/*
 * Fills the mode's entrance from the stored records and leads on to the other scenes. Awake shows
 * the found count and each level's best result, and sets the locks; Start plays the music and
 * grants the badges that the records have earned. A choice is written to static fields before the
 * scene changes, since the next scene reads it from there.
 */
#include "Eight/Select/EightSelectManager.h"

#include "Common/HandOff/RankingSelection.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Eight/EightRecords.h"
#include "Eight/Play/EightGameManager.h"
#include "Platform/Core/Settings.h"
#include "Platform/Text/NumberFormat.h"
#include "Platform/Window/Desktop.h"
#include "Result/Unlock/tAchievementUnlock.h"

namespace olvex {
namespace {

struct FoundBadge {
  int count;
  const char* id;
};

constexpr std::array<FoundBadge, 5> kFoundBadges{
    {{10, "sp_Eight1_2"}, {20, "sp_Eight2_3"}, {30, "sp_Eight3_4"}, {34, "sp_Eight4_5"}, {40, "sp_Eight5_5"}}};

void Grant(std::string_view id, std::string_view text) { AddAchievementPopUp().AchieveUnlock(id, text); }

}  // namespace

void EightSelectManager::Awake() {
  const int found = EightRecords::FoundCount();
  const std::size_t total = Grobal::Instance().cEightInfoMgr.GetEightInfoAll().size();
  Log::Debug("{}発見異変数", found);
  refs_.foundText.SetText(fmt::format("{} / {}", found, total));
  // Guards against dividing by an empty table; 10 found of 40 fills a quarter.
  refs_.foundBar.fillAmount = total == 0 ? 0 : static_cast<float>(found) / static_cast<float>(total);

  for (std::size_t i = 0; i < kGameLevels.size(); ++i) {
    const LevelCard& card = refs_.cards[i];
    const SongPlayDataSetting best = EightRecords::Best(kGameLevels[i].number);
    // The limit itself opens a level: 8 found opens the third, while 21 keeps the fourth locked.
    // Levels that need 0 are open from the start.
    card.lock->SetActive(found < kGameLevels[i].foundToOpen);
    card.score->SetText(NumberText(best.Score, "000"));
    // Whatever medal is stored, the card shows the clear one.
    if (best.Medal != Medal::None) card.medal->SetSprite("MedalImages/Clear");
  }
}

void EightSelectManager::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  const int found = EightRecords::FoundCount();
  // Every badge reached is asked for at each visit, as nothing here remembers earlier grants. With
  // 34 found that makes four.
  for (const FoundBadge& badge : kFoundBadges) {
    if (found >= badge.count) Grant(badge.id, fmt::format("異変を{}個発見した", badge.count));
  }
  for (const GameLevel& level : kGameLevels) {
    // For this mode the stored score is the life left, so only an undamaged finish reaches it.
    if (EightRecords::Best(level.number).Score < kEightFullLife) continue;
    Grant(level.fullLifeBadge, fmt::format("「{}」をLIFE300残してクリア", level.label));
  }
}

void EightSelectManager::StartLevel(int gameLevel) {
  // Kept after the play too: the result scene takes its label and its save from it.
  EightGameManager::gameLevel = gameLevel;
  Leave(SceneName::Eight);
}

void EightSelectManager::TransIhenList() { Leave(SceneName::EightIhenList); }

void EightSelectManager::Leave(const char* scene) {
  tBGMPlayer::Instance().MusicStop();
  refs_.fade.SceneChange(scene);
}

void EightSelectManager::HowToPlay() { Desktop::OpenUrl(Settings::Instance().eightHelpPage); }

void EightSelectManager::InsanityRankingOpen() {
  constexpr int kJacketSong = 3;
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(kJacketSong);
  RankingSelection::songID = kJacketSong;
  // The lookup can fail, and then the name stays empty; the display name does not depend on it.
  RankingSelection::songName = song != nullptr ? song->songName : "";
  RankingSelection::songNameDisplay = "Brenvold Extra Mode";
  RankingSelection::songType = SongPlayMode::Eight;
  RankingSelection::difficulty = Difficulty::Master;
  RankingSelection::songLv = 150;
  RankingSelection::rav = false;
  // Loads directly instead of through `Leave`, so the music is not stopped here and there is no
  // fade.
  Scene::Load(SceneName::Ranking);
}

}  // namespace olvex
