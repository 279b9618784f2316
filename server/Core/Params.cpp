#include "Core/Params.h"

#include <fmt/format.h>

#include "Core/ApiError.h"

namespace olvex::server {

Json ParseObject(const std::string& text) {
  Json parsed = Json::parse(text, nullptr, false);
  Require(parsed.is_object(), "The body must be a JSON object");
  return parsed;
}

Params::Params(const Json& object) : object_(object) { Require(object.is_object(), "A JSON object was expected"); }

bool Params::Has(const char* name) const {
  const auto member = object_.find(name);
  return member != object_.end() && !member->is_null();
}

const Json& Params::Member(const char* name, bool (Json::*hasType)() const noexcept, const char* type) const {
  const auto member = object_.find(name);
  if (member == object_.end() || !(*member.*hasType)()) {
    throw ApiError(kInvalidParams, fmt::format("{} must be {}", name, type));
  }
  return *member;
}

const std::string& Params::Text(const char* name) const {
  return Member(name, &Json::is_string, "a text").get_ref<const std::string&>();
}

bool Params::Flag(const char* name) const { return Member(name, &Json::is_boolean, "true or false").get<bool>(); }

int Params::Integer(const char* name, int min, int max) const {
  // A double holds every int exactly and, unlike a 64-bit integer, cannot wrap a huge number into range.
  const auto value = Member(name, &Json::is_number_integer, "an integer").get<double>();
  if (value < min || value > max) {
    throw ApiError(kInvalidParams, fmt::format("{} must be from {} to {}", name, min, max));
  }
  return static_cast<int>(value);
}

const Json::array_t& Params::List(const char* name) const {
  return Member(name, &Json::is_array, "a list").get_ref<const Json::array_t&>();
}

const Json::object_t& Params::Object(const char* name) const {
  return Member(name, &Json::is_object, "an object").get_ref<const Json::object_t&>();
}

}  // namespace olvex::server
