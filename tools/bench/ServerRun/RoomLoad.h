#pragma once

#include <chrono>

#include "Platform/Net/Address.h"

namespace olvex::bench {

struct RoomLoadResult {
  /// Members that never got in or were dropped, and values that were lost or came out of order.
  int errors = 0;
  int valuesDelivered = 0;
};

/// Fills `roomCount` rooms with four members each, who stream three values a second to one another for `duration`.
RoomLoadResult LoadRooms(const HostAndPort& service, int roomCount, std::chrono::seconds duration);

}  // namespace olvex::bench
