#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Common/System/Medal.h"

namespace olvex {

/// The stored form of one member of a cloud record. An empty text is null, and a value of the wrong kind throws.
namespace RecordJson {

void Read(const nlohmann::json& json, int& value);
void Read(const nlohmann::json& json, bool& value);
void Read(const nlohmann::json& json, std::string& value);
void Read(const nlohmann::json& json, Medal& value);

inline nlohmann::json Write(const auto& value) { return value; }
inline nlohmann::json Write(const std::string& value) {
  return value.empty() ? nlohmann::json() : nlohmann::json(value);
}

}  // namespace RecordJson

/// A record lists its stored members in a static `Members(self, visit)`.
template <class T>
concept CloudRecord = requires(T record) { T::Members(record, [](const char*, auto&) {}); };

template <CloudRecord T>
void to_json(nlohmann::json& json, const T& record) {
  T::Members(record, [&](const char* name, const auto& value) { json[name] = RecordJson::Write(value); });
}

/// Missing members keep their defaults and unknown ones are ignored.
template <CloudRecord T>
void from_json(const nlohmann::json& json, T& record) {
  if (!json.is_object()) throw std::runtime_error("A cloud record is not a JSON object");
  T::Members(record, [&](const char* name, auto& value) {
    const auto member = json.find(name);
    if (member != json.end() && !member->is_null()) RecordJson::Read(*member, value);
  });
}

}  // namespace olvex
