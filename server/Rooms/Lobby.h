#pragma once

#include <map>
#include <random>
#include <unordered_map>

#include "Rooms/Room.h"

namespace olvex::server {

/// All the rooms, and who is in which. A room lives from its creation until its last member leaves.
class Lobby {
 public:
  explicit Lobby(SendEvent send) : send_(std::move(send)) {}
  Lobby(const Lobby&) = delete;
  Lobby& operator=(const Lobby&) = delete;

  void Receive(PeerId peer, const protocol::Request& request);
  void Disconnect(PeerId peer);

 private:
  struct Seat {
    Room& room;
    ActorNumber actor;
  };

  void Handle(PeerId peer, const protocol::CreateRoom& request);
  void Handle(PeerId peer, const protocol::JoinRoom& request);
  void Handle(PeerId peer, const protocol::JoinRandomRoom& request);
  void Handle(PeerId peer, const auto& roomRequest);

  void Admit(PeerId peer, Room& room);
  std::string UnusedName();

  SendEvent send_;
  std::map<std::string, Room> rooms_;
  std::unordered_map<PeerId, Seat> seats_;
  std::random_device entropy_;
};

}  // namespace olvex::server
