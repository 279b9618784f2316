/*
 * Seats each peer in at most one room and passes its requests there. Receive picks a handler by
 * the type of the request: creating and joining are dealt with here, and the rest go to the peer's
 * room. Seats refer to rooms inside the map, so a room may be erased only once its last seat is
 * gone.
 */
#include "Rooms/Lobby.h"

#include <algorithm>

#include <fmt/format.h>

namespace olvex::server {
namespace {

using namespace protocol;

RoomError AlreadyInARoom() { return {RoomError::kNotAllowed, "Already in a room"}; }

}  // namespace

// Catches the request types without an overload of their own, since a plain function wins over a
// template. A peer without a seat is ignored.
void Lobby::Handle(PeerId peer, const auto& roomRequest) {
  const auto seat = seats_.find(peer);
  if (seat != seats_.end()) seat->second.room.Handle(seat->second.actor, roomRequest);
}

void Lobby::Receive(PeerId peer, const protocol::Request& request) {
  std::visit([&](const auto& alternative) { Handle(peer, alternative); }, request);
  // Sent even when the request failed or was ignored, and after any events it caused.
  if (!std::holds_alternative<StreamObject>(request)) send_(peer, Handled{});
}

void Lobby::Disconnect(PeerId peer) {
  const auto seat = seats_.extract(peer);
  if (!seat) return;
  Room& room = seat.mapped().room;
  room.Leave(seat.mapped().actor);
  // Erased by iterator, because the name lives inside the room that is being destroyed.
  if (room.IsEmpty()) rooms_.erase(rooms_.find(room.Name()));
}

void Lobby::Handle(PeerId peer, const CreateRoom& request) {
  if (seats_.contains(peer)) return send_(peer, CreateFailed{AlreadyInARoom()});
  const std::string name = request.name.empty() ? UnusedName() : request.name;
  // An existing room is left untouched. A new one keeps a reference to send_, so the lobby must
  // stay in place.
  const auto [room, isNew] = rooms_.try_emplace(name, name, request.options, send_);
  if (!isNew) return send_(peer, CreateFailed{{RoomError::kNameInUse, "A room of that name exists already"}});
  Admit(peer, room->second);
}

void Lobby::Handle(PeerId peer, const JoinRoom& request) {
  if (seats_.contains(peer)) return send_(peer, JoinFailed{AlreadyInARoom()});
  const auto room = rooms_.find(request.name);
  if (room == rooms_.end()) return send_(peer, JoinFailed{{RoomError::kNoSuchRoom, "There is no such room"}});
  if (const auto error = room->second.WhyNotJoinable()) return send_(peer, JoinFailed{*error});
  Admit(peer, room->second);
}

void Lobby::Handle(PeerId peer, const JoinRandomRoom& request) {
  if (seats_.contains(peer)) return send_(peer, JoinRandomFailed{AlreadyInARoom()});
  std::vector<Room*> matches;
  for (auto& [name, room] : rooms_) {
    if (room.MatchesInLobby(request.expected)) matches.push_back(&room);
  }
  if (matches.empty()) return send_(peer, JoinRandomFailed{{RoomError::kNoRandomMatch, "No match found"}});
  // Matching rooms have already passed WhyNotJoinable. With 3 matches, a draw of 10 picks index 1.
  Admit(peer, *matches[entropy_() % matches.size()]);
}

// The peer must have no seat yet: emplace would keep the old one although the peer had joined here
// too.
void Lobby::Admit(PeerId peer, Room& room) { seats_.emplace(peer, Seat{room, room.Join(peer)}); }

std::string Lobby::UnusedName() {
  std::string name;
  do {
    name = fmt::format("room-{:08x}{:08x}", entropy_(), entropy_());
  } while (rooms_.contains(name));
  return name;
}

}  // namespace olvex::server
