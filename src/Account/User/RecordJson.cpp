/*
 * Turns the JSON of one stored member into an int, bool, text or medal, and throws when its kind
 * or range does not fit.
 */
#include "Account/User/RecordJson.h"

#include <limits>
#include <stdexcept>

namespace olvex::RecordJson {

namespace {

int ReadWhole(const nlohmann::json& json, int min, int max) {
  // The range is tested as a double before the conversion, because get<int> would silently wrap a
  // number such as 3000000000.
  if (!json.is_number_integer() || json.get<double>() < min || json.get<double>() > max) {
    throw std::runtime_error("A cloud record holds something else where a whole number belongs");
  }
  return json.get<int>();
}

}  // namespace

void Read(const nlohmann::json& json, int& value) {
  value = ReadWhole(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Read(const nlohmann::json& json, bool& value) { json.get_to(value); }

void Read(const nlohmann::json& json, std::string& value) { json.get_to(value); }

void Read(const nlohmann::json& json, Medal& value) {
  value = static_cast<Medal>(ReadWhole(json, 0, static_cast<int>(Medal::AllJust)));
}

}  // namespace olvex::RecordJson
