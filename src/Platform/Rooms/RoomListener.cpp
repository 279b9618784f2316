/*
 * Enters each listener in the client's list for its lifetime; at shutdown the client may be gone
 * first.
 */
#include "Platform/Rooms/RoomListener.h"

#include "Platform/Rooms/RoomClient.h"

namespace olvex {

RoomListener::RoomListener() { RoomClient::Instance().listeners_.push_back(this); }

RoomListener::~RoomListener() {
  if (RoomClient::Exists()) std::erase(RoomClient::Instance().listeners_, this);
}

}  // namespace olvex
