#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Task/Task.h"

namespace olvex {

/// An anomaly ("ihen") of the Eight mode, or what happened in one phase of a play.
struct EightInfo {
  /// The level of the anomalies that only the Extra sequence stages.
  static constexpr int kExtraLevel = 99;

  /// 0 is no anomaly.
  int ihenId = 0;
  int ihenOrder = 0;
  std::string ihenName;
  std::string ihenDetail;
  int ihenLevel = 0;
  /// In a result, whether the phase was judged correctly.
  bool isClear = false;
  /// Its place in the Extra sequence.
  int extraOrder = 0;
};

class EightInfoManager {
 public:
  static constexpr std::string_view SHEET_NAME = "Eight";

  Task<bool> ReadEightInfoAsync();

  std::vector<EightInfo> GetEightLevelInfo(int level) const;
  const EightInfo* GetEightExtraInfo(int index) const;
  /// All but those of the Extra sequence alone.
  std::vector<EightInfo> GetEightInfoAll() const;

  // An id that the table lacks answers as no anomaly does.
  const std::string& GetEightIhenName(int eightId) const { return ById(eightId).ihenName; }
  const std::string& GetEightIhenDetail(int eightId) const { return ById(eightId).ihenDetail; }
  int GetEightIhenLevel(int eightId) const { return ById(eightId).ihenLevel; }

  std::vector<EightInfo> cEightInfoList;

 private:
  const EightInfo& ById(int eightId) const;
};

}  // namespace olvex
