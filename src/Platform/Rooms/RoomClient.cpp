/*
 * Keeps this device's view of its room in step with the service. Connect starts a lookup that ends
 * in a link; from then on Poll drains the link's events, follows its state and streams the
 * objects' values. Property changes and LoadLevel only send requests: room_ is updated when the
 * matching event passes through Dispatch to an Apply, and listeners are told after that. A
 * listener or an object may disconnect during such a call, so link_ and room_ are tested again
 * before further use.
 */
#include "Platform/Rooms/RoomClient.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Rooms/RoomLink.h"
#include "Platform/Rooms/RoomServiceAddress.h"

namespace olvex {
namespace {

// In real time, so that a game on virtual time does not flood the wire.
constexpr std::chrono::milliseconds kShortestStreamInterval(50);

}  // namespace

// Requests from the objects go through SendInRoom, so they are dropped while there is no room.
RoomClient::RoomClient() : objects_([this](const protocol::Request& request) { SendInRoom(request); }) {}

RoomClient::~RoomClient() = default;

template <class... Params, class... Args>
void RoomClient::Notify(void (RoomListener::*callback)(Params...), const Args&... args) {
  // One listener may destroy another.
  for (RoomListener* listener : std::vector(listeners_)) {
    // The loop runs over a copy, so a listener that registers during a callback first hears the
    // next notification.
    if (std::ranges::count(listeners_, listener) > 0) (listener->*callback)(args...);
  }
}

void RoomClient::Connect() {
  if (phase_ != Phase::Offline) return;
  phase_ = Phase::Connecting;
  waiting_.emplace();
  opening_.Start(OpenLink());
}

Task<> RoomClient::OpenLink() { link_ = std::make_unique<RoomLink>(co_await FindRoomService()); }

void RoomClient::Disconnect() {
  opening_.CancelAll();
  phase_ = Phase::Offline;
  link_.reset();
  room_.reset();
  unansweredRequests_ = 0;
  waiting_.reset();
  // Runs with room_ already empty, so the RemoveObject requests for own objects stop in SendInRoom
  // instead of reaching for the link that is gone.
  objects_.RemoveAll();
}

void RoomClient::Poll() {
  // Taken out as a whole, because a callback may ask for a room again and add to localFailures_;
  // that failure waits for the next Poll.
  for (const auto& failure : std::exchange(localFailures_, {})) Dispatch(failure);
  objects_.MakeMissingCopies();
  // Whoever is told of an event may disconnect.
  while (link_) {
    const auto event = link_->Receive();
    if (!event) break;
    Dispatch(*event);
  }
  if (link_) FollowLinkState();
  if (room_) Stream();
}

void RoomClient::FollowLinkState() {
  if (link_->GetState() == RoomLink::State::Closed) {
    Log::Warning("{}", IsConnected() ? "The room service was lost" : "The room service cannot be reached");
    Disconnect();
    Notify(&RoomListener::OnDisconnected);
  } else if (link_->GetState() == RoomLink::State::Open && !IsConnected()) {
    phase_ = Phase::Connected;
    waiting_.reset();
    Notify(&RoomListener::OnConnectedToMaster);
  }
}

// Each due time is counted from now, so a long pause is followed by one pass, not several to catch
// up. With a serialization interval of 0.01 and a Poll every 10 ms, values are collected about
// five times per regular send, and only the latest go out.
void RoomClient::Stream() {
  if (Time::Now() >= nextSerialization_) {
    nextSerialization_ = Time::Now() + serializationInterval_;
    objects_.Serialize();
  }
  if (const auto now = std::chrono::steady_clock::now(); now >= nextStreamSend_) {
    nextStreamSend_ = now + kShortestStreamInterval;
    objects_.SendChanges();
  }
}

void RoomClient::Send(const protocol::Request& request) {
  link_->Send(request);
  if (std::holds_alternative<protocol::StreamObject>(request)) return;
  ++unansweredRequests_;
  waiting_.emplace();
}

// SendChanges comes back here with StreamObject requests; these skip the flush, which ends the
// recursion.
void RoomClient::SendInRoom(const protocol::Request& request) {
  if (!room_ || !IsConnected()) return;
  // Values that were held back belong before whatever is said next.
  if (!std::holds_alternative<protocol::StreamObject>(request)) objects_.SendChanges();
  Send(request);
}

template <class Failure>
void RoomClient::AskForRoom(const protocol::Request& request) {
  if (IsConnected()) return Send(request);
  // Kept for the next Poll, so the caller is not called back from inside its own request.
  localFailures_.emplace_back(Failure{{RoomError::kNotAllowed, "Not connected"}});
}

void RoomClient::CreateRoom(std::string name, RoomOptions options) {
  AskForRoom<protocol::CreateFailed>(protocol::CreateRoom{std::move(name), std::move(options)});
}

void RoomClient::JoinRoom(std::string name) { AskForRoom<protocol::JoinFailed>(protocol::JoinRoom{std::move(name)}); }

void RoomClient::JoinRandomRoom(RoomProperties expected) {
  AskForRoom<protocol::JoinRandomFailed>(protocol::JoinRandomRoom{std::move(expected)});
}

void RoomClient::SetRoomProperties(RoomProperties changes) {
  SendInRoom(protocol::SetRoomProperties{std::move(changes)});
}

void RoomClient::SetPlayerProperties(RoomProperties changes) {
  SendInRoom(protocol::SetPlayerProperties{std::move(changes)});
}

void RoomClient::LoadLevel(std::string scene) { SendInRoom(protocol::LoadScene{std::move(scene)}); }

void RoomClient::Dispatch(const protocol::Event& event) {
  std::visit(
      [this](const auto& alternative) {
        // The overloads sort the events: those that Apply takes without a room work anywhere, the
        // others are ignored outside a room.
        if constexpr (requires { this->Apply(alternative); }) {
          Apply(alternative);
        } else if constexpr (requires { objects_.Apply(alternative); }) {
          if (room_) objects_.Apply(alternative);
        } else {
          if (room_) Apply(alternative, *room_);
        }
      },
      event);
}

void RoomClient::Apply(const protocol::Handled&) {
  // After three requests, the first two of these events leave 2 and 1, and the third ends the
  // wait.
  if (--unansweredRequests_ == 0) waiting_.reset();
}

void RoomClient::Apply(const protocol::CreateFailed& event) { Notify(&RoomListener::OnCreateRoomFailed, event.error); }
void RoomClient::Apply(const protocol::JoinFailed& event) { Notify(&RoomListener::OnJoinRoomFailed, event.error); }
void RoomClient::Apply(const protocol::JoinRandomFailed& event) {
  Notify(&RoomListener::OnJoinRandomFailed, event.error);
}

void RoomClient::Apply(const protocol::Joined& event) {
  room_ = RoomState{event.name, event.self, event.master, event.properties, event.players};
  Notify(&RoomListener::OnJoinedRoom);
}

void RoomClient::Apply(const protocol::PlayerEntered& event, RoomState& room) { room.players.push_back({event.actor}); }

void RoomClient::Apply(const protocol::PlayerLeft& event, RoomState& room) {
  std::erase_if(room.players, [&](const RoomPlayer& player) { return player.actor == event.actor; });
  room.masterActor = event.master;
  // The room must not be used after this call: an object's OnRemoved may disconnect, which empties
  // room_ and leaves the reference dangling.
  objects_.RemoveOwnedBy(event.actor);
  Notify(&RoomListener::OnPlayerLeftRoom, event.actor);
}

void RoomClient::Apply(const protocol::RoomPropertiesChanged& event, RoomState& room) {
  MergeProperties(room.properties, event.changes);
  Notify(&RoomListener::OnRoomPropertiesUpdate, event.changes);
}

void RoomClient::Apply(const protocol::PlayerPropertiesChanged& event, RoomState& room) {
  const auto player = std::ranges::find(room.players, event.actor, &RoomPlayer::actor);
  if (player != room.players.end()) MergeProperties(player->properties, event.changes);
}

void RoomClient::Apply(const protocol::SceneLoaded& event, RoomState&) {
  // Comes before the load, so that objects created by the new scene are not swept away with the
  // old ones.
  objects_.RemoveAll();
  if (loadScene_) loadScene_(event.name);
}

}  // namespace olvex
