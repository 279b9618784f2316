#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Core/Service.h"
#include "Platform/Device/Files.h"

namespace olvex {

/// The device's key-value store. A key that is absent, or holds another kind of value, reads as the fallback.
class Preferences : public Service<Preferences> {
 public:
  using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

  /// Reads the store in the data directory of `Files`. A damaged one is set aside.
  Preferences();
  ~Preferences();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  /// The view lasts until the key is next written.
  static std::string_view GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteAll();

  /// Once a frame: starts saving what has changed, without waiting for the disk unless `settles`, which has the last
  /// save end first, so that its outcome is known at a set frame.
  void Flush(bool settles = false);
  /// Why the first save of this run that failed did so, once; the values stay in memory for the next save.
  static std::optional<Files::WriteFault> TakeSaveFault();

 private:
  using Saving = std::optional<Files::WriteFault>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Values::mapped_type value);
  void Saved(Saving fault);

  std::filesystem::path file_;
  Values values_;
  bool changed_ = false;
  /// The last save failed: the next one, at the latest on the way out, writes its values too.
  bool unsaved_ = false;
  bool hasFailed_ = false;
  Saving untoldFault_;
  std::future<Saving> saving_;
};

}  // namespace olvex
