#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Audio/CueSheetFormat.h"
#include "Platform/Core/Service.h"
#include "Platform/Task/TaskScope.h"

namespace olvex {

/// A sound that is known to be playable.
struct Cue : CueData {
  int channels = 0;
  int rate = 0;
  std::int64_t frames = 0;
  /// A sound effect is kept decoded, to start at once. Empty for music, which is decoded as it plays.
  std::vector<std::int16_t> samples;
};

/// The cue sheets that players can draw on, by name. Adding one replaces its namesake and loads off the frame; a sheet
/// that turns out missing or damaged is logged and left out. `AudioSystem` owns this.
class CueSheets : public Service<CueSheets> {
 public:
  static void AddFile(const std::string& name, std::filesystem::path file);
  static void AddBytes(const std::string& name, std::string bytes);
  /// A cue that is playing goes on.
  static void Remove(std::string_view name);

  /// Whether the sheet is loaded or on its way.
  static bool Has(std::string_view name);
  static bool IsLoading(std::string_view name);
  static std::shared_ptr<const Cue> Find(std::string_view sheet, std::string_view cue);

 private:
  using Cues = std::vector<std::shared_ptr<const Cue>>;
  struct Sheet {
    bool isLoading = true;
    Cues cues;
  };

  void Add(const std::string& name, std::function<std::string()> read);
  static Task<> Load(std::string name, std::shared_ptr<Sheet> sheet, std::function<std::string()> read);
  static const Sheet* Named(std::string_view name);

  std::map<std::string, std::shared_ptr<Sheet>, std::less<>> sheets_;
  TaskScope loads_;
};

}  // namespace olvex
