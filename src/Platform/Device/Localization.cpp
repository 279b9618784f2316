/*
 * Turns a POSIX locale name into one of the languages that the game tells apart. This happens
 * once, at construction; by default the name comes from the environment.
 */
#include "Platform/Device/Localization.h"

#include <cstdlib>

#include <unicode/locid.h>

namespace olvex {
namespace {

SystemLanguage LanguageOf(std::string_view name) {
  icu::Locale locale(std::string(name.substr(0, name.find('.'))).c_str());
  UErrorCode status = U_ZERO_ERROR;
  // Adds the script that a region implies: "zh_TW" gains `Hant` and reads as Traditional, plain
  // "zh" gains `Hans`.
  locale.addLikelySubtags(status);
  const std::string_view language = locale.getLanguage();
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "en") return SystemLanguage::English;
  if (language == "ko") return SystemLanguage::Korean;
  if (language != "zh") return SystemLanguage::Other;
  return std::string_view(locale.getScript()) == "Hant" ? SystemLanguage::ChineseTraditional
                                                        : SystemLanguage::ChineseSimplified;
}

}  // namespace

Localization::Localization(std::string_view locale) : device_(LanguageOf(locale)) {}

std::string_view Localization::UserLocale() {
  // The first match wins; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

}  // namespace olvex
