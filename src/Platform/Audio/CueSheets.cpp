/*
 * Keeps the named cue sheets and fills them by background jobs. Adding puts an empty, loading
 * sheet into the map at once; its job reads, decodes and checks the cues, which are then stored in
 * that same sheet. Until then its cues are not found.
 */
#include "Platform/Audio/CueSheets.h"

#include <algorithm>

#include "Platform/Audio/VorbisReader.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Task/Background.h"

namespace olvex {
namespace {

// About 5.9 s at 44100 Hz. Longer sounds, and looped ones of any length, keep no decoded samples.
constexpr std::int64_t kLongestEffectFrames = 1 << 18;

std::shared_ptr<const Cue> Prepare(CueData data) {
  const auto cue = std::make_shared<Cue>(Cue{std::move(data)});
  // The reader only views the stream, so the data is moved to its final place before this.
  VorbisReader reader(cue->ogg);
  if (!reader.IsValid() || cue->loopEnd > reader.Frames()) return nullptr;
  cue->channels = reader.Channels();
  cue->rate = reader.Rate();
  cue->frames = reader.Frames();
  if (cue->loopEnd == 0 && cue->frames <= kLongestEffectFrames) {
    cue->samples.resize(cue->frames * cue->channels);
    reader.Read(cue->samples);
  }
  return cue;
}

std::vector<std::shared_ptr<const Cue>> PrepareAll(std::string_view bytes) {
  std::vector<std::shared_ptr<const Cue>> cues;
  for (CueData& data : DecodeCueSheet(bytes).value_or(std::vector<CueData>())) {
    // An unplayable cue is dropped by itself; the sheet counts as damaged only if none is left.
    if (auto cue = Prepare(std::move(data))) cues.push_back(std::move(cue));
  }
  return cues;
}

}  // namespace

void CueSheets::AddFile(const std::string& name, std::filesystem::path file) {
  Instance().Add(name, [file = std::move(file)] { return Files::Read(file).value_or(""); });
}

void CueSheets::AddBytes(const std::string& name, std::string bytes) {
  Instance().Add(name, [bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

void CueSheets::Add(const std::string& name, std::function<std::string()> read) {
  // A new object instead of a reset one: a load still running for the replaced sheet then writes
  // to its own, not to this one.
  sheets_[name] = std::make_shared<Sheet>();
  loads_.Start(Load(name, sheets_[name], std::move(read)));
}

// A sheet that is removed meanwhile finishes loading unseen, so that removing it never waits for the thread.
Task<> CueSheets::Load(std::string name, std::shared_ptr<Sheet> sheet, std::function<std::string()> read) {
  sheet->cues = co_await InBackground([read = std::move(read)] { return PrepareAll(read()); });
  sheet->isLoading = false;
  if (sheet->cues.empty()) Log::Warning("The cue sheet {} is missing or damaged", name);
}

void CueSheets::Remove(std::string_view name) { Instance().sheets_.erase(std::string(name)); }

const CueSheets::Sheet* CueSheets::Named(std::string_view name) {
  const auto entry = Instance().sheets_.find(name);
  return entry == Instance().sheets_.end() ? nullptr : entry->second.get();
}

bool CueSheets::Has(std::string_view name) {
  const Sheet* sheet = Named(name);
  return sheet != nullptr && (sheet->isLoading || !sheet->cues.empty());
}

bool CueSheets::IsLoading(std::string_view name) {
  const Sheet* sheet = Named(name);
  return sheet != nullptr && sheet->isLoading;
}

std::shared_ptr<const Cue> CueSheets::Find(std::string_view sheetName, std::string_view cueName) {
  const Sheet* sheet = Named(sheetName);
  if (sheet == nullptr) return nullptr;
  // Of cues with the same name, the first in the sheet wins.
  const auto cue = std::ranges::find(sheet->cues, cueName, &Cue::name);
  return cue == sheet->cues.end() ? nullptr : *cue;
}

}  // namespace olvex
