/*
 * Parses the command line of the content tool and runs one of two jobs: building the sources into
 * an output folder, or rewriting the file lists of a server folder. Both jobs need the salt, so
 * the settings are read after parsing and before either of them. A standard exception from the
 * settings or a job becomes one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Build/ContentBuild.h"
#include "Build/FileLists.h"
#include "Platform/Core/Settings.h"

// FluidSynth starts libinstpatch, which never frees the GLib type records that it makes once.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libinstpatch\nleak:libgobject\nleak:libglib\n"; }

int main(int argc, char** argv) {
  using namespace olvex::content;

  CLI::App app("Builds the music, charts, pictures and tables of ZORVIK Olvex.", "olvex-content");
  // Exactly one of the subcommands has to be given, so only one of the two jobs below can run.
  app.require_subcommand(1);
  app.failure_message([](const auto*, const auto& error) { return fmt::format("olvex-content: {}\n", error.what()); });

  BuildOptions options;
  auto* build = app.add_subcommand("build", "Turn the sources into app/ and server/");
  build->add_option("SOURCE", options.source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  build->add_option("OUTPUT", options.output, "The folder to build into")->required();
  build->add_option("--cache", options.cache, "Finished renders (default: SOURCE/../build/content-cache)")
      ->envname("OLVEX_CONTENT_CACHE");

  std::filesystem::path serverFolder;
  auto* list = app.add_subcommand("list", "Rewrite both file lists of a server content folder");
  list->add_option("DIR", serverFolder, "The folder that holds blobs/songdatas")->required();

  std::filesystem::path config;
  for (auto* command : {build, list}) command->add_option("--config", config, "The game's settings, for the salt");
  // On bad arguments or --help this macro returns from main, so nothing below sees half-filled
  // options.
  CLI11_PARSE(app, argc, argv);

  try {
    options.salt = olvex::Settings(config).fileSalt;
    // The default depends on SOURCE, so it can be filled in only after parsing.
    if (options.cache.empty()) options.cache = options.source / "../build/content-cache";
    if (*build) BuildContent(options);
    if (*list) WriteFileLists(serverFolder, options.salt);
  } catch (const std::exception& error) {
    fmt::print(stderr, "olvex-content: {}\n", error.what());
    return 1;
  }
}
