#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace olvex {

enum class MsgType { Information, Warning, Question, Error };
enum class MsgResult { None, OK, Yes, No };

inline constexpr std::array kMsgTypeNames{"Information", "Warning", "Question", "Error"};

enum class MsgId : std::uint32_t {
  /// This version is no longer accepted.
  Message_00010010 = 0x00010010,
  /// The remembered login cannot be read from the keyring; it cannot be removed from there; it is damaged or missing.
  Message_00010020 = 0x00010020,
  Message_00010030 = 0x00010030,
  Message_00010040 = 0x00010040,
  /// Download {0} megabytes?
  Message_00020000 = 0x00020000,
  /// Registration: a field is empty; the passwords differ; the password is too short.
  Message_00031000 = 0x00031000,
  Message_00031001 = 0x00031001,
  Message_00031002 = 0x00031002,
  /// Registration or login: done; failed; the name is taken; the address is taken.
  Message_00031010 = 0x00031010,
  Message_00031011 = 0x00031011,
  Message_00031012 = 0x00031012,
  Message_00031013 = 0x00031013,
  /// Shop: not logged in; buy {0}?; {0} bought; {0} failed; too few boxes.
  Message_000B1000 = 0x000B1000,
  Message_000B2010 = 0x000B2010,
  Message_000B2011 = 0x000B2011,
  Message_000B2012 = 0x000B2012,
  Message_000B2020 = 0x000B2020,
  /// Something failed; the data folder cannot be written; the disk is full; the records file {0} is damaged.
  Message_FFFF0000 = 0xFFFF0000,
  Message_FFFF0001 = 0xFFFF0001,
  Message_FFFF0002 = 0xFFFF0002,
  Message_FFFF0003 = 0xFFFF0003,
};

/// One message of the catalogue. The texts are indexed by `Language`.
struct MsgInfo {
  MsgType eMsgType;
  std::array<std::string, 5> msg;
  std::array<std::string, 5> buttonName1;
  std::array<std::string, 5> buttonName2;
};

/// Throws, naming the row, when the table is malformed or is not one row for each `MsgId`.
std::map<MsgId, MsgInfo> ReadMessageCatalogue();

}  // namespace olvex
