/*
 * Translates between the game's language enum and the names that `Localization` uses. Reading
 * searches one table and setting indexes the same table, so both directions agree.
 */
#pragma once

#include <array>
#include <string_view>

#include "Common/System/EnumMap.h"
#include "Platform/Device/Localization.h"

namespace olvex {

enum class Language { Japanese, English, Chinise_zhCN, Chinise_zhTW, Korean };

// Its size sets the size of each `PerLanguage` table, and the search in `CurrentLanguage` covers
// just these entries.
inline constexpr std::array kLanguages{Language::Japanese, Language::English, Language::Chinise_zhCN,
                                       Language::Chinise_zhTW, Language::Korean};

template <class T>
using PerLanguage = EnumMap<Language, T, kLanguages.size()>;

/// The language that the game speaks now.
class LanguageManager {
 public:
  static Language CurrentLanguage() {
    for (const Language language : kLanguages) {
      if (Localization::CurrentLanguage() == kNames[language]) return language;
    }
    // A name that the table lacks counts as Japanese.
    return Language::Japanese;
  }
  static void SetCurrentLanguage(Language language) { Localization::SetCurrentLanguage(kNames[language]); }

 private:
  static constexpr PerLanguage<std::string_view> kNames{"Japanese", "English", "Chinise(S)", "Chinise(T)", "Korean"};
};

}  // namespace olvex
