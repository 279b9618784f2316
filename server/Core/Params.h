#pragma once

#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace olvex::server {

using Json = nlohmann::json;

/// Throws `ApiError` unless `text` is one JSON object.
Json ParseObject(const std::string& text);

/// Typed access to the members of a JSON object that came from outside. Whatever is missing, of another type or out
/// of range throws `ApiError`.
class Params {
 public:
  static constexpr int kMin = std::numeric_limits<int>::min();
  static constexpr int kMax = std::numeric_limits<int>::max();

  explicit Params(const Json& object);

  /// A null member counts as missing.
  bool Has(const char* name) const;

  const std::string& Text(const char* name) const;
  bool Flag(const char* name) const;
  int Integer(const char* name, int min = kMin, int max = kMax) const;
  const Json::array_t& List(const char* name) const;
  const Json::object_t& Object(const char* name) const;

 private:
  const Json& Member(const char* name, bool (Json::*hasType)() const noexcept, const char* type) const;

  const Json& object_;
};

}  // namespace olvex::server
