/*
 * Turns PNG and JPEG bytes into bitmaps with premultiplied colour, halves bitmaps and writes them
 * out as PNG. Decoding passes through a surface of one fixed pixel format, whatever the file held.
 * A PNG is judged by the size in its header before its pixels are unpacked, and the same header
 * check answers size queries without decoding.
 */
#include "Platform/Draw/Bitmap.h"

#include <array>
#include <fstream>

#include <SDL_image.h>

#include "Platform/Core/Handle.h"

namespace olvex {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kLargestSide = 4096;
constexpr size_t kPngHeaderBytes = 24;

// Width and height are big-endian numbers at bytes 16 and 20: the bytes 0, 0, 2, 128 give 640.
std::optional<glm::ivec2> PngSize(std::string_view file) {
  if (file.size() < kPngHeaderBytes || !file.starts_with("\x89PNG")) return std::nullopt;
  const auto number = [&](size_t at) {
    std::uint32_t value = 0;
    for (const char byte : file.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    // The cap of 4097 keeps a huge value from turning negative in the cast, yet still fails the
    // size test below.
    return static_cast<int>(std::min<std::uint32_t>(value, kLargestSide + 1));
  };
  const glm::ivec2 size{number(16), number(20)};
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) return std::nullopt;
  return size;
}

Surface Load(std::string_view file) {
  // The loaders set themselves up on first use, which must not happen on two threads at once.
  [[maybe_unused]] static const int loaders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  if (!source) return nullptr;
  // A PNG whose header fails the check goes on to the JPEG test, fails that too and yields null.
  if (PngSize(file)) return Surface(IMG_LoadPNG_RW(source.get()));
  return Surface(IMG_isJPG(source.get()) ? IMG_LoadJPG_RW(source.get()) : nullptr);
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  const Surface loaded = Load(file);
  // The size of a JPEG is known only once it is loaded, so the limit is tested here as well.
  if (!loaded || std::max(loaded->w, loaded->h) > kLargestSide) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;

  Bitmap bitmap{{rgba->w, rgba->h}, std::vector<std::uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  std::uint8_t* out = bitmap.pixels.data();
  for (int y = 0; y < rgba->h; ++y) {
    // Rows of a surface may end in padding, so each one is found by the pitch rather than by the
    // width.
    const std::uint8_t* in = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, in += 4, out += 4) {
      // Adding 127 rounds to the nearest value: 200 at opacity 128 becomes 25727 / 255, which is
      // 100.
      for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
      out[3] = in[3];
    }
  }
  return bitmap;
}

std::optional<glm::ivec2> Bitmap::SizeOfPng(const std::filesystem::path& file) {
  std::array<char, kPngHeaderBytes> header{};
  // A file shorter than the header makes the read fail, so it has no size.
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  return PngSize({header.data(), header.size()});
}

Bitmap Bitmap::Halved() const {
  // Odd sides round up, so 5 pixels become 3 and the last column or row is not lost.
  Bitmap half{(size + 1) / 2};
  half.pixels.resize(static_cast<size_t>(half.size.x) * half.size.y * 4);
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < size.y; y += 2) {
    const std::uint8_t* upper = &pixels[static_cast<size_t>(y) * size.x * 4];
    const std::uint8_t* lower = y + 1 < size.y ? upper + size.x * 4 : upper;
    for (int x = 0; x < size.x; x += 2) {
      // At an odd right edge the last pixel is averaged with itself, as the last row is through
      // `lower`. Since colour is already multiplied by opacity, transparent pixels do not tint the
      // average.
      const int step = x + 1 < size.x ? 4 : 0;
      for (int i = x * 4; i < x * 4 + 4; ++i)
        *out++ = (upper[i] + upper[i + step] + lower[i] + lower[i + step] + 2) / 4;
    }
  }
  return half;
}

std::string Bitmap::EncodePng() const {
  // The surface borrows the pixels instead of copying them. They are written as they are, although
  // PNG expects colour that is not multiplied by opacity; for opaque pixels the two are the same.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32));
  // Even pixels that do not compress at all fit, with their row marks and chunk headers.
  std::string file(pixels.size() + pixels.size() / 8 + 4096, '\0');
  const Handle<SDL_RWops, SDL_RWclose> sink(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
  // The 0 leaves the sink open, because its position afterwards tells how many bytes were written.
  if (!surface || IMG_SavePNG_RW(surface.get(), sink.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
  file.resize(SDL_RWtell(sink.get()));
  return file;
}

}  // namespace olvex
