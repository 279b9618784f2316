#pragma once

#include "Platform/Device/Localization.h"

namespace olvex {

enum class Language { Japanese, English, Chinise_zhCN, Chinise_zhTW, Korean };

/// Tells which of the five languages the game speaks now.
struct LanguageManager {
  static Language CurrentLanguage() {
    const std::string& name = Localization::CurrentLanguage();
    if (name == "English") return Language::English;
    if (name == "Chinise(S)") return Language::Chinise_zhCN;
    if (name == "Chinise(T)") return Language::Chinise_zhTW;
    return name == "Korean" ? Language::Korean : Language::Japanese;
  }
};

}  // namespace olvex
