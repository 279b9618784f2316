/*
 * Picks a typeface for a character, shapes runs of text with HarfBuzz and renders single glyphs
 * with FreeType, while Fontconfig finds the font files. The chains refer to faces by their index
 * in one shared list that only grows, so an id stays valid after `Use` replaces the chains. A face
 * is opened when `FaceFor`, `Shape` or `Render` first needs it. The results of `Shape` and
 * `Render` point into buffers of the shared state, which are reused.
 */
#include "Platform/Text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "Platform/Core/Handle.h"

namespace olvex {
namespace {

using Pattern = Handle<FcPattern, FcPatternDestroy>;

/// A typeface that is opened when a character first reaches it in a chain.
struct Face {
  // Fontconfig answers with the closest match, so a family that is not installed usually yields a
  // substitute and no error. The shaper is set after the last step that throws, because `Opened`
  // takes it as the sign that the face is ready.
  void Open(FcConfig* config, FT_Library library) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(config, wanted.get(), &result));
    // The string belongs to `match`, which has to outlive the last use of `path`.
    FcChar8* file = nullptr;
    int index = 0;
    if (match) {
      FcPatternGetString(match.get(), FC_FILE, 0, &file);
      FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    }
    const char* path = reinterpret_cast<const char*>(file);
    FT_Face opened = nullptr;
    if (path == nullptr || FT_New_Face(library, path, index, &opened) != 0) {
      throw std::runtime_error("No font is installed for " + pattern);
    }
    outlines.reset(opened);
    // Each HarfBuzz object holds a reference to the one it is made from, so the shaper keeps the
    // face and the file's data after these handles go.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    shaper.reset(hb_font_create(face.get()));
    unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
  }

  std::string pattern;
  Handle<FT_FaceRec_, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> shaper;
  float unitsPerEm = 1000;
};

FT_Library StartFreeType() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
  return library;
}

}  // namespace

struct Fonts::State {
  // The Fontconfig setup is loaded along with the first face. When opening throws, the shaper
  // stays empty and the next call tries again. The reference holds until `Use` adds a face.
  Face& Opened(FaceId id) {
    if (!config) config.reset(FcInitLoadConfigAndFonts());
    if (!faces[id].shaper) faces[id].Open(config.get(), library.get());
    return faces[id];
  }

  Handle<FcConfig, FcConfigDestroy> config;
  // Declared before `faces` and so destroyed after them: FreeType frees the faces still open when
  // it shuts down, and each may be closed only once.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library{StartFreeType()};
  Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  std::vector<Face> faces;
  std::array<std::vector<FaceId>, 3> chains;
  std::vector<ShapedGlyph> shaped;
  std::vector<std::uint8_t> pixels;
};

Fonts::Fonts() : state_(std::make_unique<State>()) {
  state_->shaped.reserve(256);
  state_->pixels.reserve(256 * 256 * 4);
  Use({{{"sans-serif"}, {"sans-serif:bold"}, {"sans-serif:bold"}}});
}

Fonts::~Fonts() = default;

void Fonts::Use(const Chains& chains) {
  auto& faces = state_->faces;
  for (size_t font = 0; font < chains.size(); ++font) {
    state_->chains[font].clear();
    for (const std::string& pattern : chains[font]) {
      // A pattern that is not found gives the list's size, which is the index it gets when it is
      // appended.
      const size_t id =
          std::find_if(faces.begin(), faces.end(), [&](auto& it) { return it.pattern == pattern; }) - faces.begin();
      if (id == faces.size()) faces.push_back({pattern});
      state_->chains[font].push_back(static_cast<FaceId>(id));
    }
  }
  // The constructor's own call takes this to 1, which leaves 0 for `Text` to mark a layout as out
  // of date.
  ++revision_;
}

// Goes down the chain and opens faces on the way, so a later one is not loaded while earlier ones
// have the character. If none has it the first face stands in, which means that a chain must not
// be empty.
Fonts::FaceId Fonts::FaceFor(Font font, char32_t character) {
  const auto& chain = state_->chains[static_cast<size_t>(font)];
  for (const FaceId id : chain) {
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(state_->Opened(id).shaper.get(), character, &glyph)) return id;
  }
  return chain.front();
}

std::span<const Fonts::ShapedGlyph> Fonts::Shape(FaceId id, std::span<const char32_t> text) {
  const Face& face = state_->Opened(id);
  hb_buffer_t* buffer = state_->buffer.get();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz numbers the clusters by position in `text`, which leads from a glyph back to its
  // character.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                      -1);
  // Guessing fills in only what is unset, so the direction has to come first to stay left to
  // right.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  // Digits of one width keep a counting score from jittering; ligatures would defeat letter spacing.
  constexpr std::array<hb_feature_t, 2> kFeatures{
      {{HB_TAG('t', 'n', 'u', 'm'), 1, 0, ~0u}, {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}}};
  hb_shape(face.shaper.get(), buffer, kFeatures.data(), kFeatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
  state_->shaped.clear();
  for (unsigned i = 0; i < count; ++i) {
    // A new HarfBuzz font measures in the face's own units: an advance of 500 at 1000 units per em
    // is 0.5 em. Its y points up, ours down.
    state_->shaped.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / face.unitsPerEm,
                              Vec2(places[i].x_offset, -places[i].y_offset) / face.unitsPerEm});
  }
  return state_->shaped;
}

Fonts::GlyphBitmap Fonts::Render(FaceId id, std::uint32_t glyph, int pixelsPerEm, float shift) {
  FT_Face face = state_->Opened(id).outlines.get();
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // Outlines are measured in 64ths of a pixel, so a shift of 1/3 moves this one by 21.
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift * 64), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  // A clear pixel all round lets the edges fade when the glyph is scaled.
  const FT_Bitmap& coverage = face->glyph->bitmap;
  if (coverage.width == 0 || coverage.rows == 0) return {};
  const glm::ivec2 size(coverage.width + 2, coverage.rows + 2);
  state_->pixels.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
  for (unsigned y = 0; y < coverage.rows; ++y) {
    // Skips the clear row and column: a glyph 3 pixels wide has rows of 5, so its first pixel is
    // number 6, at byte 24.
    std::uint8_t* out = &state_->pixels[((y + 1) * size.x + 1) * 4];
    for (unsigned x = 0; x < coverage.width; ++x) out = std::fill_n(out, 4, coverage.buffer[y * coverage.pitch + x]);
  }
  // The border moves the corner out by one pixel each way: a top 10 above the baseline becomes
  // -11.
  return {size, {face->glyph->bitmap_left - 1, -face->glyph->bitmap_top - 1}, state_->pixels.data()};
}

}  // namespace olvex
