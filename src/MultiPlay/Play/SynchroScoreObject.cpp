/*
 * Draws a member's score card and keeps it in step across the room. The manager writes myScore on
 * the local object, OnSerialize sends it, and the copies on other devices read it and refresh
 * their text. The same object carries the owner's call that ends the play, which each receiving
 * device passes to its own manager. One layout serves both card sizes, and the tournament parts
 * stay hidden unless the manager turns them on.
 */
#include "MultiPlay/Play/SynchroScoreObject.h"

#include "Account/Profile/ProfileParts.h"
#include "Account/Profile/UserInfo.h"
#include "MultiPlay/Play/MultiPlayGameManager.h"
#include "MultiPlay/Room/PeerValues.h"
#include "MultiPlay/Room/RoomRules.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

constexpr const char* kResultCall = "SendPlayResult";
constexpr const char* kScoreMask = "0000000";

/// Every measure of the card is in units of its height.
SynchroScoreObject::View Furnish(Object& card) {
  // Heights are 56 and 200, so the score label starts at 1.3 × 56 = 72.8 on a small card and at
  // 260 on a large one. The rank column, at 3.8 units, fits the large card alone: 760 of 1072,
  // against 212.8 of 212.
  const float unit = card.rect.h;
  const auto at = [unit](float x, float y, float w, float h) { return Rect{x * unit, y * unit, w * unit, h * unit}; };
  ui::Figure(card, "Frame", card.Area(), {Outline::Cut, ui::kInk.WithAlpha(0.78f), ui::kLine, 2, 0.16f * unit});
  Object& tournament =
      ui::Panel(card, "TournamentFrame", card.Area(), {Outline::Cut, ui::kPanel, ui::kCyan, 2, 0.16f * unit});
  tournament.SetActive(false);
  return {
      .scoreText = ui::Label(card, "Score", at(1.3f, 0.1f, 2.3f, 0.8f), FormatNumber(0, kScoreMask),
                             ui::kNumber.Sized(0.5f * unit).Right().Spilling()),
      .userIcon = ui::Art(card, "UserIcon", at(0.32f, 0.14f, 0.72f, 0.72f)),
      .tournamentObj = tournament,
      .rankText =
          ui::Label(tournament, "Rank", at(3.8f, 0.1f, 1.3f, 0.5f), {}, ui::kNumber.Sized(0.42f * unit).Right()),
      .plusScoreText =
          ui::Label(tournament, "Distance", at(3.8f, 0.6f, 1.3f, 0.3f), {}, ui::kNumber.Sized(0.22f * unit).Right()),
  };
}

}  // namespace

void ShowStanding(const Standing& standing, Text& rankText, Text& distanceText) {
  // Leadership is read from the rank text, so it follows whatever RankText gives for position 0.
  const bool leads = standing.rank == Standing::RankText(0);
  rankText.SetText(standing.rank);
  rankText.SetPaint(leads ? ui::kGold : ui::kText);
  distanceText.SetText(standing.distance);
  distanceText.SetPaint(leads ? ui::kCyan : ui::kMagenta);
}

SynchroScoreObject& SynchroScoreObject::Build(MultiPlayGameManager& manager) {
  Object& card = NewObject(kTemplate, manager.IsTournamentMaster() ? Vec2{1072, 200} : Vec2{212, 56});
  const View view = Furnish(card);
  // A player who has never chosen an icon sends none.
  ShowIcon(view.userIcon, {});
  return card.Add<SynchroScoreObject>(manager, view);
}

void SynchroScoreObject::InitializeObject() {
  // Set before the object is announced to the room, so the icon is there to be sent from the
  // start.
  iconId = UserInfo::_UserIcon();
  Instantiate(kTemplate);
  Log::Debug("生成");
}

void SynchroScoreObject::UpdateTournamentInfo(const Standing& standing) const {
  ShowStanding(standing, view_.rankText, view_.plusScoreText);
}

void SynchroScoreObject::SendAllPlayerResults() { CallAll(kResultCall); }

void SynchroScoreObject::OnCall(const std::string& name, ActorNumber sender) {
  // A call from anyone but the owner is ignored, so no other member can end the play.
  if (name == kResultCall && RoomRules::IsOwner(sender)) multiPlayGameManager_.SendServerScore();
}

void SynchroScoreObject::OnSerialize(RoomStream& stream) {
  // A tournament's players do not take in each other's scores; they still send their own.
  if (!stream.IsWriting() && multiPlayGameManager_.IsTournamentGuest()) return;
  // Writing and reading run through the same two calls, which keeps the order of the values equal
  // on both sides.
  PeerValues::SyncUpTo(stream, myScore, ScoreCard::PAJ_SCORE);
  PeerValues::SyncIconId(stream, iconId);
  // The sender stops here, so the text is refreshed on received copies alone.
  if (stream.IsWriting()) return;
  view_.scoreText.SetText(NumberText(myScore, kScoreMask));
  // The icon is loaded once, at the first id that is not empty. The empty test comes first, or an
  // early blank value would use up the flag.
  if (!iconId.empty() && !std::exchange(isInitializeIcon_, true)) ShowIcon(view_.userIcon, iconId);
}

}  // namespace olvex
