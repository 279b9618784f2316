#pragma once

#include <string>

#include "Platform/Rooms/RoomStream.h"

/// Stream steps that leave a variable as it was when another device sends something that no honest one would.
namespace olvex::PeerValues {

template <class Number>
void SyncUpTo(RoomStream& stream, Number& variable, Number highest) {
  Number value = variable;
  stream.Sync(value);
  if (value >= 0 && value <= highest) variable = value;
}

inline void SyncText(RoomStream& stream, std::string& variable) {
  constexpr std::size_t kLongest = 200;
  std::string value = variable;
  stream.Sync(value);
  if (value.size() <= kLongest) variable = std::move(value);
}

/// An icon's id becomes part of a picture's path, so it must name no folder.
inline void SyncIconId(RoomStream& stream, std::string& variable) {
  std::string value = variable;
  SyncText(stream, value);
  if (value.find_first_of("/\\") == std::string::npos && value.find("..") == std::string::npos) variable = value;
}

}  // namespace olvex::PeerValues
