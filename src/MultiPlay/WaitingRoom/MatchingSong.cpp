/*
 * Keeps the chosen song in the room properties and this player's difficulty on the device, and
 * turns the two into data for the play scene. SongChange writes the choice for the whole room, and
 * the display and the buttons look it up again through RoomSong. Getting ready goes through
 * PrepareSong, which fetches the files and fills the hand-off fields. Only then can the owner's
 * start set the room's flag and load the play.
 */
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/ySaveData.h"
#include "Common/Ui/Caption.h"
#include "MultiPlay/Room/RoomRules.h"
#include "MultiPlay/WaitingRoom/MatchingManager.h"
#include "MultiPlay/WaitingRoom/RandomMatch.h"
#include "Platform/Core/Random.h"
#include "SongSelect/PlayOptions.h"
#include "SongSelect/PlaySteps.h"
#include "SongSelect/SongSelectBase.h"

// The half of `MatchingManager` that deals with the room's song and how this player is to play it.
namespace olvex {
namespace {

using Keys = MultiPlayHashes;

RoomClient& Rooms() { return RoomClient::Instance(); }

}  // namespace

const SongsInfo* MatchingManager::RoomSong() const {
  return songsInfoManager_.FindSongsInfo(Rooms().RoomProperty<std::string>(Keys::SONG_ID_KEY).value_or(""));
}

// Both callers here pass a song's name, not its songId, so SONG_ID_KEY holds a name. Tournament
// mode goes off with each new song.
void MatchingManager::SongChange(const std::string& songId, Difficulty selectDiff) {
  refs_.songSelectCanvas.SetActive(false);
  selectDifficulty_ = selectDiff;
  Rooms().SetRoomProperties({{Keys::SELECT_SONG_DIFF, std::string(Name(selectDiff))},
                             {Keys::SONG_ID_KEY, songId},
                             {Keys::GAME_TOURNAMENT_MODE, false}});
}

void MatchingManager::RandomSongSelect(std::span<const int> selectLevels) {
  const std::vector<SongsInfo> songs = Grobal::Instance().cSongsInfoMgr.GetSongsInfoList();
  const auto candidates = RandomMatch::Candidates(songs, selectLevels);
  // With no match nothing is written, so the room keeps the song it had.
  if (candidates.empty()) return;
  const SongsInfo& song = *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  SongChange(song.songName, RandomMatch::DifficultyOf(song, selectLevels));
}

// When the song is unknown outside a random room, the song area keeps its old contents and the
// loading canvas comes on. The lock is on both for a missing song and for a missing chart.
void MatchingManager::UpdateSongDisplay() {
  const SongsInfo* song = RoomSong();
  if (isRandomRoom_) {
    refs_.songArea.ShowSecret();
  } else if (song != nullptr) {
    refs_.songArea.Show(*song, selectDifficulty_);
  }
  refs_.songLock.SetActive(!HasChart());
  refs_.songOffsetText.SetText(PlaySteps::SongOffsetText(song != nullptr ? song->songName : ""));
  refs_.loadingWaitingCanvas.SetActive(!isRandomRoom_ && song == nullptr);
}

void MatchingManager::ShowSongControl() const {
  const std::string_view role = Rooms().IsMasterClient() ? Caption("Choose a song") : Caption("DIFFICULTY");
  refs_.buttonInfoText.SetText(isRandomRoom_ ? "----" : role);
}

void MatchingManager::OnClickOpenSongSelectButton() {
  if (!MayChangeSong()) return;
  if (Rooms().IsMasterClient()) return refs_.songSelectCanvas.SetActive(true);
  if (RoomSong() == nullptr) return;
  // Only the owner opens the picker. Another member steps a local difficulty, wrapping from the
  // last to the first, and nothing is sent to the room. The step may land on a difficulty without
  // a chart, which UpdateSongDisplay then locks.
  selectDifficulty_ = kDifficulties[(static_cast<std::size_t>(selectDifficulty_) + 1) % kDifficulties.size()];
  UpdateSongDisplay();
}

Task<> MatchingManager::OnClickReadyButton() {
  // The download window doubles as the busy flag: a tap while it shows is ignored.
  if (!HasChart() || refs_.downloadObj.IsActiveSelf()) co_return;
  const bool isPrepared = co_await PrepareSong(*RoomSong());
  // The card may have gone during the wait, so it is checked again before use.
  if (!matchingUserTab_) co_return;
  // The button is a toggle: a second tap prepares the song again and then clears the ready state.
  // A failed preparation also leaves the player not ready.
  matchingUserTab_->SetReady(isPrepared && !IsReady());
  SelectToGameDatas::TournamentMode = GetTournamentMode();
}

// Takes the song by value, so the coroutine keeps its own copy while it is suspended.
Task<bool> MatchingManager::PrepareSong(SongsInfo song) {
  const Difficulty eDiff = selectDifficulty_;
  refs_.downloadObj.SetActive(true);
  const bool hasFiles = co_await SongSelectBase::DownloadOrUpdateSongDataFile(song.songId, std::string(Name(eDiff)));
  refs_.downloadObj.SetActive(false);
  // The room's song or this player's difficulty may have changed during the download. Files for
  // the old choice are then dropped without a warning.
  if (RoomSong() == nullptr || RoomSong()->songId != song.songId || selectDifficulty_ != eDiff) co_return false;

  // These fields are static, so values set for another mode would otherwise carry over into this
  // play.
  EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
  EventToGameDatas::GaugeLevel = 0;
  SelectToGameDatas::Auto = false;
  if (hasFiles && ChartChoice::Of(song, eDiff, PlayModes::MultiPlay).HandOff()) co_return true;
  refs_.warningBox.Info(Caption("The song could not be downloaded.\nCheck your connection and try again."));
  co_return false;
}

void MatchingManager::OnClickStartButton() {
  if (!Rooms().IsMasterClient() || refs_.playButtonBlock.IsActiveSelf()) return;
  // A second tap before the service has answered would load the play twice.
  matchingUserTab_->isReady = false;
  CheckAllUserReady();
  Rooms().SetRoomProperties({{Keys::IS_GAME_START, true}});
  Rooms().LoadLevel(SceneName::MultiplayGame);
}

void MatchingManager::StepSpeed(bool up) const {
  PlaySteps::StepSavedSpeed(up);
  // Once the player is ready, PrepareSong has already run, so the new speed must be copied to the
  // play's data here.
  if (IsReady()) SelectToGameDatas::NoteSpeed = ySaveData::LoadNotesSpeed();
  ShowOptions();
}

void MatchingManager::StepSongOffset(bool up) const {
  if (!HasChart()) return;
  PlaySteps::StepSongOffset(RoomSong()->songName, up);
  refs_.songOffsetText.SetText(PlaySteps::SongOffsetText(RoomSong()->songName));
}

void MatchingManager::ModChange(std::string_view modname) {
  if (modname != PlayOptions::kAuto) PlayOptions::Flip(modname);
  if (modname == "tournament") SetTournamentMode(!GetTournamentMode());
  ShowOptions();
}

// A property that is not set compares unequal to true, so it counts as off.
bool MatchingManager::GetTournamentMode() { return Rooms().RoomProperty<bool>(Keys::GAME_TOURNAMENT_MODE) == true; }

void MatchingManager::SetTournamentMode(bool isActive) {
  Rooms().SetRoomProperties({{Keys::GAME_TOURNAMENT_MODE, isActive}});
}

// Speed comes from the saved data, mirror from the hand-off fields and tournament mode from the
// room.
void MatchingManager::ShowOptions() const {
  refs_.speedText.SetText(PlaySteps::SpeedText(ySaveData::LoadNotesSpeed()));
  PlayOptions::ShowSwitch(refs_.judgeAdCg, ySaveData::LoadSetting());
  PlayOptions::ShowSwitch(refs_.mirrorCg, SelectToGameDatas::Mirror);
  PlayOptions::ShowSwitch(refs_.tournamentModeCg, GetTournamentMode());
}

}  // namespace olvex
