#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Protocol/RoomMessages.h"

/// The wire form: members in order, numbers little-endian, a 32-bit count before a text, list or map, and one byte
/// before a variant to say which alternative it holds.
namespace olvex::protocol {

std::string Encode(const Request& request);
std::string Encode(const Event& event);

/// Nothing unless `bytes` are exactly one message.
std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Event> DecodeEvent(std::string_view bytes);

}  // namespace olvex::protocol
