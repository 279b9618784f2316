/*
 * Builds a member's card and keeps its ready mark and its place in the list up to date across the
 * room. The owner of a card fills in the profile and then calls every member to gather the cards
 * again. Ready changes go out as a player property, while the profile travels through OnSerialize,
 * whose readers repaint the card.
 */
#include "MultiPlay/WaitingRoom/MatchingUserTab.h"

#include "MultiPlay/Room/RoomRules.h"
#include "Platform/Core/Log.h"

namespace olvex {
namespace {

constexpr const char* kListCall = "DisplayPlayerListUpdate";

}  // namespace

MatchingUserTab& MatchingUserTab::Build() {
  Object& card = NewObject(kTemplate, {1430, 220});
  Shape& frame = ui::Figure(card, "Frame", card.Area(), {Outline::Cut, ui::kPanel, ui::kLine, 3, 28});
  ui::Label(card, "RatingCaption", {880, 48, 240, 40}, "RATING", ui::kEyebrow.Sized(30).Right());
  // The dots are not part of the View. ReadyMark has the same centre (30 + 80 = 62 + 48 = 110), so
  // showing or hiding the mark is enough.
  ui::Label(card, "NotReady", {1160, 30, 240, 160}, ". . .", ui::kHeading.Sized(48).Painted(ui::kQuiet).Centred());
  Object& ready = ui::Panel(card, "ReadyMark", {1160, 62, 240, 96}, {Outline::Cut, ui::kGreen, kClear, 0, 20});
  ui::Label(ready, "Text", ready.Area(), "READY", ui::kHeading.Sized(46).Painted(ui::kInk).Centred());
  return card.Add<MatchingUserTab>(View{
      .frame = frame,
      .userNameText = ui::Label(card, "UserName", {284, 30, 500, 80}, {}, ui::kStrong.Sized(54)),
      .rateText = ui::Label(card, "Rating", {880, 88, 240, 84}, {}, ui::kNumber.Sized(62).Painted(ui::kGold).Right()),
      .userIcon = ui::Art(card, "UserIcon", {64, 32, 156, 156}),
      .achievement = TitlePlate(card, "UserTitle", {280, 122, 580, 62}),
      .readyObject = ready,
      .ownerMark = ui::Glyph(card, {796, 38, 64, 64}, "Crown", ui::kGold).object(),
  });
}

MatchingUserTab& MatchingUserTab::BuildCopy() {
  MatchingUserTab& copy = Build();
  copy.DisplayUserDataUpdate();
  DisplayPlayerListUpdate();
  return copy;
}

void MatchingUserTab::InitializeUserTab() {
  TakeOwnProfile(kTemplate);
  DisplayReadyUpdate();
  AllPlayerDisplayPlayerListUpdate();
}

void MatchingUserTab::AllPlayerDisplayPlayerListUpdate() { CallAll(kListCall); }

// Gather is the work of this method, not just text for the log: without this line the cards would
// not be gathered.
void MatchingUserTab::DisplayPlayerListUpdate() { Log::Debug("{}", Gather(kRack, kScale)); }

void MatchingUserTab::SetReady(bool ready) {
  isReady = ready;
  DisplayReadyUpdate();
  RoomClient::Instance().SetPlayerProperties({{MultiPlayHashes::WAITING_ROOM_READY, ready}});
}

void MatchingUserTab::OnSerialize(RoomStream& stream) {
  SyncProfile(stream);
  // The writing side has its card painted already, so only a reader goes on to repaint.
  if (stream.IsWriting()) return;
  DisplayUserDataUpdate();
  DisplayReadyUpdate();
}

void MatchingUserTab::OnCall(const std::string& name, ActorNumber) {
  if (name == kListCall) DisplayPlayerListUpdate();
}

}  // namespace olvex
