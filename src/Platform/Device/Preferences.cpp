/*
 * Keeps typed settings in memory and mirrors them to a JSON file. The constructor loads the file,
 * setters only mark the map as changed, and `Flush` hands a copy of the map to a background
 * thread, one save at a time. A later `Flush` collects the outcome, and the destructor waits for a
 * running save before it writes what is still missing from the disk.
 */
#include "Platform/Device/Preferences.h"

#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"

namespace olvex {
namespace {

using nlohmann::json;

// JSON keeps the kinds apart, for a float is always written with a fraction or an exponent.
std::optional<Preferences::Values> Parse(const std::string& text) {
  // `false` turns exceptions off: broken text gives a discarded value, which is not an object.
  // Entries of other kinds, such as `true` or null, are dropped.
  const json document = json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  Preferences::Values values;
  for (const auto& item : document.items()) {
    const json& value = item.value();
    if (value.is_number_integer()) values[item.key()] = value.get<int>();
    if (value.is_number_float()) values[item.key()] = value.get<float>();
    if (value.is_string()) values[item.key()] = value.get<std::string>();
  }
  return values;
}

std::optional<Files::WriteFault> Save(const std::filesystem::path& file, const Preferences::Values& values) {
  json document = json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  // Invalid UTF-8 is replaced, where the default would throw.
  return Files::TryWritePrivate(file, document.dump(2, ' ', false, json::error_handler_t::replace));
}

}  // namespace

Preferences::Preferences() : file_(Files::DataDirectory() / "preferences.json") {
  const auto text = Files::Read(file_);
  if (!text) return;
  if (auto values = Parse(*text)) {
    values_ = std::move(*values);
  } else {
    Log::Warning("{} is damaged; starting from the default settings", file_.string());
    Files::Move(file_, file_.string() + ".damaged");
  }
}

Preferences::~Preferences() {
  // Waiting here also keeps two writes of the same file from overlapping.
  if (saving_.valid()) unsaved_ = saving_.get().has_value();
  if (changed_ || unsaved_) Save(file_, values_);
}

void Preferences::Flush(bool settles) {
  if (saving_.valid()) {
    // `changed_` stays set, so a later frame saves these changes.
    if (!settles && saving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Saved(saving_.get());
  }
  if (!changed_) return;
  // `std::async` copies the map, so setters may go on changing `values_` meanwhile. The `get`
  // above has emptied `saving_`; assigning over a running save would block until it ended.
  saving_ = std::async(std::launch::async, Save, file_, values_);
  changed_ = false;
}

void Preferences::Saved(Saving fault) {
  unsaved_ = fault.has_value();
  // Told once a run, not at every change that the full disk refuses again.
  if (fault && !std::exchange(hasFailed_, true)) untoldFault_ = fault;
}

std::optional<Files::WriteFault> Preferences::TakeSaveFault() { return std::exchange(Instance().untoldFault_, {}); }

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Preferences::Set(std::string_view key, Values::mapped_type value) {
  // An equal value causes no save. The kind counts too: replacing int 1 with float 1 is a change.
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto* value = Instance().Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const auto* value = Instance().Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string_view Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Instance().Find<std::string>(key);
  return value != nullptr ? std::string_view(*value) : fallback;
}

bool Preferences::HasKey(std::string_view key) { return Instance().values_.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Instance().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Instance().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Instance().Set(key, std::string(value)); }

void Preferences::DeleteAll() {
  Instance().values_.clear();
  // Marked even if the map was empty already, so the next save writes an empty object.
  Instance().changed_ = true;
}

}  // namespace olvex
