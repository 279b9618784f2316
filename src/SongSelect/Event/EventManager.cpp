/*
 * Places the open events in three fixed banner slots and routes the event screen's taps. Start
 * arranges the events once and fills the banners; EventAt then answers from that same arrangement.
 * EventInput forwards taps to the manager or changes the scene.
 */
#include "SongSelect/Event/EventManager.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "SongSelect/Event/EventRules.h"
#include "SongSelect/TimeLimit.h"

namespace olvex {
namespace {

void Show(const EventManager::Banner& banner, const EventInfo& event) {
  // A locked event still shows its banner, with the lock on top and the button disabled.
  const bool isOpen = EventRules::OpenCheck(event.prerequisites);
  banner.image.SetSprite(SongData::GetBanner(event.songName, event.bannerName));
  banner.name.SetText(event.eventName);
  banner.timeLimit.SetText(TimeLimitText(event.timeLimit));
  banner.lock.SetActive(!isOpen);
  banner.button.enabled = isOpen;
  banner.button.object().SetActive(true);
}

}  // namespace

std::array<std::optional<EventInfo>, EventManager::kSlots> EventManager::Arrange(const std::vector<EventInfo>& open) {
  std::array<std::optional<EventInfo>, kSlots> slots;
  // Only the first three events are looked at, even if one finds no slot. Types 1, 5 and 0 fill
  // slots 1 and 0 and leave slot 2 empty; of two events with the same type, the later one stays.
  for (size_t i = 0; i < std::min(open.size(), slots.size()); ++i) {
    const auto slot = static_cast<size_t>(open[i].releaseType);
    if (slot < slots.size()) slots[slot] = open[i];
  }
  return slots;
}

void EventManager::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  SelectToGameDatas::Mirror = SelectToGameDatas::Auto = false;
  displayEventList_ = Arrange(Grobal::Instance().cEventInfoMgr.GetOpenEventInfo());
  for (int slot = 0; slot < kSlots; ++slot) {
    if (const EventInfo* event = EventAt(slot)) Show(banners_[slot], *event);
  }
}

// Null means an empty slot, while an index outside the three slots throws. The pointer refers into
// displayEventList_, so it must not outlive the manager.
const EventInfo* EventManager::EventAt(int index) const {
  const std::optional<EventInfo>& event = displayEventList_.at(index);
  return event ? &*event : nullptr;
}

void EventInput::NoticeOKTap() {
  eventManager_.NoticeOK();
  PlaySteps::LiftSlowestSpeed();
}

void EventInput::PlayButton() {
  PlaySteps::LiftSlowestSpeed();
  eventManager_.Play();
}

void EventInput::TimeMachineTap() { fade_.SceneChange(SceneName::EventTimeMachine); }

void EventInput::MenuBackTap() { fade_.SceneChange(SceneName::Menu); }

void EventInput::Update() {
  taps_.Poll([this](const Object& area) {
    if (area.name == "BannerClose") eventManager_.BannerClose();
    if (area.name == "Back") eventManager_.Back();
  });
}

}  // namespace olvex
