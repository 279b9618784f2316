/*
 * Builds two lists of the song data files, one complete and one with just the files needed from
 * the start. Each line gives a file's name, size and salted hash, and a closing hash covers the
 * list itself. The lists can be written straight to a server folder or planned as build steps, and
 * both ways share the same generator.
 */
#include "Build/FileLists.h"

#include <future>
#include <stdexcept>

#include <fmt/format.h>

#include "Build/Files.h"
#include "Build/Parallel.h"
#include "Common/SongData/SpecialSongs.h"
#include "Platform/Device/Sha256.h"
#include "Platform/Text/Unicode.h"

namespace olvex::content {
namespace {

struct FileLists {
  std::string all;
  std::string minimal;
};

/// Previews play without a download, and so does the challenge song.
bool IsNeededFromTheStart(const std::string& name) {
  // Skips six characters and compares the rest with the ID padded to four digits: an ID of 42
  // would need "0042.zv" there. The length check keeps `substr` from throwing on short names.
  return name.starts_with("SG") || (name.size() > 6 && name.substr(6) == fmt::format("{:04}.zv", kChallengeSongId));
}

FileLists MakeFileLists(const std::filesystem::path& serverFolder, const std::string& salt) {
  const auto folder = serverFolder / "blobs/songdatas";
  if (!is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  auto files = FilesUnder(folder);
  // `FilesUnder` also descends into subfolders, so files that are not directly in the folder are
  // dropped here.
  std::erase_if(files, [&](const auto& file) { return file.extension() != ".zv" || file.parent_path() != folder; });

  // Each task fills the slot of its own index, so the lines need no lock and keep the sorted order
  // of the files.
  std::vector<std::string> lines(files.size());
  ParallelFor(files.size(), [&](std::size_t index) {
    const auto bytes = ReadFile(files[index]);
    // The size counts the raw bytes, while the hash covers the salt followed by the converted
    // text.
    lines[index] = fmt::format("sdFiles/{} {} {}\n", files[index].filename().string(), bytes.size(),
                               Sha256(salt + Unicode::FromBytes(bytes)));
  });

  FileLists lists;
  for (std::size_t index = 0; index < files.size(); ++index) {
    lists.all += lines[index];
    if (IsNeededFromTheStart(files[index].filename().string())) lists.minimal += lines[index];
  }
  // The right side is evaluated before the append, so the closing hash covers the salt and the
  // lines above it, including the last line break, but not itself.
  for (auto* list : {&lists.all, &lists.minimal}) *list += Sha256(salt + *list) + '\n';
  return lists;
}

}  // namespace

void WriteFileLists(const std::filesystem::path& serverFolder, const std::string& salt) {
  const auto lists = MakeFileLists(serverFolder, salt);
  WriteFile(serverFolder / "blobs/filelist-all/FileList", lists.all);
  WriteFile(serverFolder / "blobs/filelist-min/FileList", lists.minimal);
}

void AddFileListSteps(Plan& plan, const std::filesystem::path& output, const std::string& salt) {
  // Deferred, so no file is read until a step first asks for the result. The shared future then
  // serves both steps from one computation, or passes its exception to both.
  const auto lists = std::async(std::launch::deferred, MakeFileLists, output / "server", salt).share();
  // The lists depend on the salt and the song data, so both go into the recipe.
  const auto recipe = salt + plan.RecipeOf("server/blobs/songdatas/");
  plan.AddRender(fmt::format("{}all/FileList", kFileListPrefix), "full list " + recipe,
                 [=] { return lists.get().all; });
  plan.AddRender(fmt::format("{}min/FileList", kFileListPrefix), "minimal list " + recipe,
                 [=] { return lists.get().minimal; });
}

}  // namespace olvex::content
