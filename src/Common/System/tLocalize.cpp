/*
 * Keeps the chosen language as one number that is at once the drop-down's value and the index into
 * kTongues and kLanguages. A choice is written to the preferences first, and ApplyStoredLanguage
 * then reads it back from there to set the language and the font chains, so the start and a later
 * change take the same path.
 */
#include "Common/System/tLocalize.h"

#include "Common/System/Language.h"
#include "Platform/Device/Localization.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Text/Fonts.h"

namespace olvex {
namespace {

struct Tongue {
  SystemLanguage device;
  const char* hanFamily;
};

/// In the order of `Language`.
constexpr std::array<Tongue, 5> kTongues{{
    {SystemLanguage::Japanese, "Noto Sans CJK JP"},
    {SystemLanguage::English, "Noto Sans CJK JP"},
    {SystemLanguage::ChineseSimplified, "Noto Sans CJK SC"},
    {SystemLanguage::ChineseTraditional, "Noto Sans CJK TC"},
    {SystemLanguage::Korean, "Noto Sans CJK KR"},
}};

// Gives the index into kTongues, not the device's own code. A device language outside the table
// falls back to English.
int DeviceLanguage() {
  for (int i = 0; i < std::ssize(kTongues); ++i) {
    if (kTongues[i].device == Localization::DeviceLanguage()) return i;
  }
  return static_cast<int>(Language::English);
}

// For Chinise_zhCN, Noto Sans CJK SC comes before M PLUS 1 in the chains; for Korean, M PLUS 1
// stays first.
Fonts::Chains FontsFor(Language language) {
  std::vector<std::string> families{"M PLUS 1", kTongues[static_cast<size_t>(language)].hanFamily};
  // M PLUS has only the Japanese forms, which would stand out among the others in a Chinese sentence.
  if (language == Language::Chinise_zhCN || language == Language::Chinise_zhTW) std::swap(families[0], families[1]);
  const std::string first = families[0] + ":bold";
  const std::string second = families[1] + ":bold";
  return {{{families[0] + ":regular", families[1] + ":regular"}, {first, second}, {"Play:bold", first, second}}};
}

}  // namespace

int tLocalize::LoadLanguage() { return Preferences::GetInt("Language", kNotChosen); }

void tLocalize::SaveLanguage(int language) { Preferences::SetInt("Language", language); }

void tLocalize::ApplyStoredLanguage() {
  // kNotChosen is 99 and so fails the same range test as a stored number beyond the table.
  if (LoadLanguage() < 0 || LoadLanguage() >= std::ssize(kTongues)) {
    Log::Debug("初回起動");
    SaveLanguage(DeviceLanguage());
  } else {
    Log::Debug("2回目以降{}", LoadLanguage());
  }
  const Language language = kLanguages[LoadLanguage()];
  LanguageManager::SetCurrentLanguage(language);
  Fonts::Instance().Use(FontsFor(language));
}

void tLocalize::Awake() {
  ApplyStoredLanguage();
  dropdown_.SetValueWithoutNotify(LoadLanguage());
  dropdown_.onChanged = [this](int) { ChangeLanguage(); };
}

void tLocalize::ChangeLanguage() {
  SaveLanguage(dropdown_.Value());
  ApplyStoredLanguage();
}

}  // namespace olvex
