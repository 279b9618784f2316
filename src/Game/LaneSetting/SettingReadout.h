/*
 * Asks a function for text on each update and hands it to a label, so a setting changed elsewhere
 * shows without a notice.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Common/System/Preference.h"
#include "Platform/Scene/Component.h"
#include "Platform/Text/NumberFormat.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// Keeps a label showing a stored setting.
class SettingReadout : public Component {
 public:
  using Source = std::function<std::string()>;

  SettingReadout(Text& label, Source source) : label_(label), source_(std::move(source)) { Update(); }

  template <class T>
  static Source Number(PreferenceLoader<T> setting, std::string_view mask) {
    // Copies the view but not its characters, so the mask's text must outlive the readout.
    return [=] { return FormatNumber(setting(), mask); };
  }
  /// `names` must last.
  static Source Choice(PreferenceLoader<int> setting, std::span<const std::string_view> names) {
    // The range is checked before indexing: with three names, -1 and 3 both give the fallback
    // text.
    return [=] { return std::string(setting() >= 0 && setting() < std::ssize(names) ? names[setting()] : "エラー"); };
  }
  static Source Switch(PreferenceLoader<bool> setting, const char* on, const char* off) {
    return [=] { return setting() ? on : off; };
  }

 private:
  void Update() final { label_.SetRichText(source_()); }

  Text& label_;
  Source source_;
};

}  // namespace olvex
