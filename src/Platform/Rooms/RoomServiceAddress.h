#pragma once

#include "Platform/Net/Address.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// The numeric address of the room service that the settings name, or else of the one that runs beside their server.
/// Its host is empty when there is none to be found.
Task<HostAndPort> FindRoomService();

}  // namespace olvex
