/*
 * Lists past events and feeds taps into the steps that EventScreen shares with running events.
 * Start loads the events before ScrollSet turns them into rows, and a row's index later finds its
 * event in the same list. EtmInput polls the hit areas and picks the action by the name of the
 * touched object.
 */
#include "SongSelect/Event/EventTimeMachineMain.h"

#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "SongSelect/Event/EventRules.h"

namespace olvex {
namespace {

// Names the chart that opens a closed event; an unknown song id gives question marks in place of
// the title.
std::string Requirement(std::string_view prerequisite) {
  const UnlockTarget chart = EventInfoManager::AnalysisUnlockSongName(prerequisite);
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(chart.songId);
  return Caption("Unlock {0} ({1}) first").Format(song != nullptr ? song->displayName : "?????", Name(chart.eDiff));
}

}  // namespace

void EventTimeMachineMain::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  cEventInfoList_ = Grobal::Instance().cEventInfoMgr.GetDisplayEventInfo();
  // A cell index counts from 0 and BannerTap from 1, so cell 4 sends 5 and EventAt gets 4 again.
  scrollView_.OnCellClicked([this](int index) { BannerTap(index + 1); });
  ScrollSet();
}

// Makes one row for each event, in list order. Skipping or sorting rows here alone would make a
// tap open the wrong event.
void EventTimeMachineMain::ScrollSet() {
  std::vector<EtmItemData> rows;
  for (const EventInfo& event : cEventInfoList_) {
    const bool isOpen = EventRules::OpenCheck(event.prerequisites);
    rows.push_back({
        .ID = static_cast<int>(rows.size()) + 1,
        .Banner = SongData::GetBanner(event.songName, event.bannerName),
        .Open = isOpen,
        .IsChallenge = event.isChallenge,
        .Name = event.eventName,
        .Note = isOpen ? Caption("Played on: {}").Format(event.diff) : Requirement(event.prerequisites),
    });
  }
  // Must come before UpdateData, which is handed the rows by move.
  emptyNote_.SetActive(rows.empty());
  scrollView_.UpdateData(std::move(rows));
}

void EventTimeMachineMain::EventBack() { fade_.SceneChange(SceneName::Event); }

void EtmInput::Update() {
  taps_.Poll([this](const Object& area) { Tap(area.name); });
}

// The names are those given to the buttons in EventNotice and EventSettings, so renaming a button
// there silently cuts off its action here.
void EtmInput::Tap(std::string_view name) {
  constexpr float kFastest = 15;
  if (name == "BannerClose") etmMain_.BannerClose();
  if (name == "Back") etmMain_.Back();
  if (name == "Up" || name == "Down") etmMain_.StepSpeed(name == "Up", kFastest);
  if (name == "Boost") etmMain_.CostChange();
  if (name == "Ok") etmMain_.NoticeOK();
  if (name == "Play") etmMain_.Play();
  if (name == "Ok" || name == "Play") PlaySteps::LiftSlowestSpeed();
}

}  // namespace olvex
