/*
 * Polls the room and the manager on each update and rewrites the head count, the seats, the hint
 * and the ready button from what it finds. It keeps no state of its own, so a change needs no call
 * to this component.
 */
#include "MultiPlay/WaitingRoom/RoomStatus.h"

#include "MultiPlay/Room/RoomRules.h"

namespace olvex {

void RoomStatus::Update() {
  const RoomState* room = RoomClient::Instance().CurrentRoom();
  const int players = room == nullptr ? 0 : static_cast<int>(room->players.size());
  refs_.headCount.SetText(fmt::format("{} / {}", players, RoomRules::kMaxPlayers));
  const bool isClosed = RoomClient::Instance().RoomProperty<bool>(MultiPlayHashes::IS_GAME_START) == true;
  const Caption vacant = isClosed ? Caption("Closed to new players") : Caption("Waiting for a player...");
  for (int seat = 0; seat < std::ssize(refs_.seats); ++seat) {
    // Cards fill the list from the top, so a seat's text shows only past the last card. With three
    // players but two cards, seats 0 and 1 are hidden, seat 2 says that a player is away and later
    // seats are vacant.
    refs_.seats[seat]->object().SetActive(seat >= std::ssize(refs_.cards.Children()));
    refs_.seats[seat]->SetText(seat < players ? Caption("A player is away") : vacant);
  }
  refs_.hint.SetText(Hint(players));
  ShowReadyControl(refs_.manager.IsReady());
  refs_.songControl.SetInteractable(refs_.manager.MayChangeSong());
}

std::string_view RoomStatus::Hint(int players) const {
  const RoomClient& rooms = RoomClient::Instance();
  // The first unmet condition decides the hint, so the order matters: a lone player who is ready
  // hears about the missing partner before any talk of waiting for others.
  if (players == 0) return {};
  if (!refs_.manager.HasChart()) return Caption("Choose a difficulty that has a chart.");
  if (!refs_.manager.IsReady()) return Caption("Tap READY when you are set.");
  if (players == 1) return Caption("It takes two players to start.");
  if (!RoomRules::MayStart(rooms.CurrentRoom())) return Caption("Waiting for the other players...");
  return rooms.IsMasterClient() ? Caption("Everyone is ready!") : Caption("Waiting for the owner to start...");
}

// The bright action is the one that is due: first this one, then the owner's start.
void RoomStatus::ShowReadyControl(bool isReady) const {
  Object& button = refs_.ready.object();
  Text& label = ui::LabelOf(refs_.ready);
  button.Get<Shape>()->style = isReady ? ui::look::Edged(ui::look::kPlain, ui::kGreen) : ui::look::kPrimary;
  label.SetText(isReady ? Caption("CANCEL") : Caption("READY"));
  label.SetPaint(isReady ? ui::kGreen : ui::kInk);
  // For anyone but the owner the button shifts until its right edge meets that of kActions.
  button.position.x = RoomClient::Instance().IsMasterClient() ? 0 : ui::kActions.Right() - button.rect.Right();
}

}  // namespace olvex
