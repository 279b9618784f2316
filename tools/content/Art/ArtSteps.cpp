/*
 * Plans the renders in two passes over the drawings. The first expands each file and gives its
 * shapes or pictures to Definitions; the second completes each picture and adds its step. They
 * can't be merged, because a picture may refer to one from a file that is read later.
 */
#include "Art/ArtSteps.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Art/Definitions.h"
#include "Art/Expansion.h"
#include "Art/Rasteriser.h"
#include "Build/Files.h"

namespace olvex::content {
namespace {

std::vector<Picture> ReadPictures(const std::filesystem::path& file, const std::string& path) {
  const auto svg = ReadFile(file);
  // With a table of the same name beside the drawing, each row names its own picture and `path`
  // goes unused.
  const auto table = std::filesystem::path(file).replace_extension(".csv");
  auto pictures = exists(table) ? ExpandVariants(svg, ReadFile(table)) : ExpandFrames({path, svg});
  // Repeats come after the braces are filled, so a repeat's count or transform can itself come
  // from the table or the keys.
  for (auto& picture : pictures) picture.svg = ExpandRepeats(picture.svg);
  return pictures;
}

// `server/Icon` becomes `server/Icon.png`, and `Songs/1` becomes `app/Songs/1.png`.
std::string OutputOf(const Picture& picture) {
  return (picture.path.starts_with("server/") ? "" : "app/") + picture.path + ".png";
}

template <class Work>
auto Naming(const std::string& path, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("picture {}: {}", path, error.what()));
  }
}

}  // namespace

void AddArtSteps(Plan& plan, const std::filesystem::path& source) {
  Definitions definitions;
  std::vector<Picture> pictures;
  for (const auto& file : FilesUnder(source / "art")) {
    if (file.extension() != ".svg") continue;
    const auto path = file.lexically_relative(source / "art").replace_extension().string();
    if (path.starts_with("Shared/")) {
      Naming(path, [&] { definitions.AddLibrary(ExpandRepeats(ReadFile(file))); });
      continue;
    }
    for (auto& picture : Naming(path, [&] { return ReadPictures(file, path); })) {
      Naming(path, [&] { definitions.AddPicture(picture); });
      pictures.push_back(std::move(picture));
    }
  }

  for (const auto& picture : pictures) {
    const auto svg = Naming(picture.path, [&] { return definitions.Complete(picture.svg); });
    // The step holds its own copies, since it can run after `pictures` is gone, and it names the
    // picture again for errors in the render itself.
    plan.AddRender(OutputOf(picture), svg,
                   [svg, path = picture.path] { return Naming(path, [&] { return Rasterise(svg); }); });
  }
}

}  // namespace olvex::content
