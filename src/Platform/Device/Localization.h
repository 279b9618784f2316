#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Service.h"

namespace olvex {

enum class SystemLanguage { Japanese, English, ChineseSimplified, ChineseTraditional, Korean, Other };

/// The name of the language that the game speaks, and the language that the device is set to.
class Localization : public Service<Localization> {
 public:
  /// `locale` is a POSIX locale name such as "zh_TW.UTF-8".
  explicit Localization(std::string_view locale = UserLocale());

  static const std::string& CurrentLanguage() { return Instance().current_; }
  static void SetCurrentLanguage(std::string_view name) { Instance().current_ = name; }
  static SystemLanguage DeviceLanguage() { return Instance().device_; }

  /// The locale that the environment asks messages in.
  static std::string_view UserLocale();

 private:
  std::string current_ = "Japanese";
  SystemLanguage device_;
};

}  // namespace olvex
