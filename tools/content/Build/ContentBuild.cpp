/*
 * Plans and runs the whole content build. Steps for songs, system sounds, art and copied files are
 * collected in one plan and run; the file lists are then added and the plan runs again. Facts
 * drawn from the loaded songs fill the placeholders in copied tables.
 */
#include "Build/ContentBuild.h"

#include <stdexcept>

#include "Art/ArtSteps.h"
#include "Build/FileLists.h"
#include "Build/Files.h"
#include "Build/MusicSteps.h"
#include "Build/Placeholders.h"
#include "Build/Plan.h"

namespace olvex::content {
namespace {

void AddCopies(Plan& plan, const std::filesystem::path& source, const Facts& facts) {
  for (const auto* side : {"app", "server"}) {
    for (const auto& file : FilesUnder(source / side)) {
      // Other files are copied byte for byte, so text that looks like a placeholder survives in
      // them.
      const bool isTable = file.extension() == ".csv" || file.extension() == ".json";
      try {
        const auto bytes = ReadFile(file);
        plan.AddFile(file.lexically_relative(source).string(), isTable ? FillPlaceholders(bytes, facts) : bytes);
      } catch (const std::runtime_error& error) {
        // Adds the file's path, which an error about a placeholder may lack.
        throw std::runtime_error(file.string() + ": " + error.what());
      }
    }
  }
}

}  // namespace

void BuildContent(const BuildOptions& options) {
  Plan plan(options.output, options.cache);
  const auto songs = LoadSongs(options.source);
  for (const auto& song : songs) AddSongSteps(plan, song);
  AddSystemSteps(plan, options.source);
  AddArtSteps(plan, options.source);
  AddCopies(plan, options.source, FactsOf(songs));
  plan.Run(kFileListPrefix);
  // The lists hold sizes and hashes of song data in the output folder, so the first run must have
  // written it.
  AddFileListSteps(plan, options.output, options.salt);
  plan.Run();
}

}  // namespace olvex::content
