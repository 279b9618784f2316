/*
 * Reads the message table into a map and refuses one that is incomplete or ambiguous. `ReadRow`
 * checks the id and type of a row and spreads its cells over the languages, while
 * `ReadMessageCatalogue` checks the rows as a set.
 */
#include "Common/MessageBox/MsgInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/InfoData/ReadCSV.h"

namespace olvex {
namespace {

constexpr const char* PATH_MESSAGETEXT = "InfoDatas/Message";

using enum MsgId;
// A new `MsgId` must be added here too, or its row is refused as unknown.
constexpr std::array kIds{Message_00010010, Message_00010020, Message_00010030, Message_00010040, Message_00020000,
                          Message_00031000, Message_00031001, Message_00031002, Message_00031010, Message_00031011,
                          Message_00031012, Message_00031013, Message_000B1000, Message_000B2010, Message_000B2011,
                          Message_000B2012, Message_000B2020, Message_FFFF0000, Message_FFFF0001, Message_FFFF0002,
                          Message_FFFF0003};

std::string WithLineBreaks(std::string text) {
  // The file spells a break as the four characters \r\n, not as control characters, so the six
  // characters a\r\nb become three.
  for (size_t at = 0; (at = text.find("\\r\\n", at)) != std::string::npos;) text.replace(at, 4, "\n");
  return text;
}

std::pair<MsgId, MsgInfo> ReadRow(const CsvRow& cells) {
  const auto id = std::find_if(kIds.begin(), kIds.end(), [&](MsgId it) {
    // The cell must have eight upper-case digits: 0x000B1000 matches "000B1000" but not
    // "000b1000".
    return fmt::format("{:08X}", static_cast<std::uint32_t>(it)) == cells[0];
  });
  const auto type = std::find(kMsgTypeNames.begin(), kMsgTypeNames.end(), cells[1]);
  if (id == kIds.end() || type == kMsgTypeNames.end()) throw TableError("unknown message id or type");

  MsgInfo info{static_cast<MsgType>(type - kMsgTypeNames.begin())};
  // Cells 2 to 6 hold the texts, 7 to 11 the first button and 12 to 16 the second, so language 1
  // reads cells 3, 8 and 13.
  for (size_t language = 0; language < info.msg.size(); ++language) {
    info.msg[language] = WithLineBreaks(cells[2 + language]);
    info.buttonName1[language] = cells[7 + language];
    info.buttonName2[language] = cells[12 + language];
  }
  return {*id, std::move(info)};
}

}  // namespace

std::map<MsgId, MsgInfo> ReadMessageCatalogue() {
  std::map<MsgId, MsgInfo> table;
  ReadCSV::ForEachRow(PATH_MESSAGETEXT, ReadCSV::Header::None, [&](const CsvRow& row) {
    if (!table.insert(ReadRow(row)).second) throw TableError("a second row for this id");
  });
  // Unknown ids and duplicates have already thrown, so equal sizes prove that each id has its row.
  if (table.size() != kIds.size()) throw std::runtime_error(fmt::format("{}.csv lacks a message", PATH_MESSAGETEXT));
  return table;
}

}  // namespace olvex
