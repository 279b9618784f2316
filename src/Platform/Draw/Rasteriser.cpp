/*
 * Uploads a draw list and draws its batches in order, either straight into the window or first
 * into an offscreen texture. The offscreen way is taken when a glitch is on or the canvas is
 * rendered at another size than its viewport; a second pass then stretches the texture over the
 * window through the glitch shader. Both ways end with the window's framebuffer bound. The
 * constructor sets up vertex layout and blending once, and the drawing code relies on that state
 * staying in place.
 */
#include "Platform/Draw/Rasteriser.h"

#include <GLES3/gl3.h>

#include "Platform/Draw/Shaders.h"
#include "Platform/Draw/Texture.h"

namespace olvex {
namespace {

// Ties one OpenGL name to the lifetime of this object. It cannot be copied, since two owners would
// delete the same name twice.
template <auto Generate, auto Delete>
struct GlName {
  GlName() { Generate(1, &id); }
  GlName(const GlName&) = delete;
  ~GlName() { Delete(1, &id); }
  GLuint id = 0;
};

class Program {
 public:
  Program(const char* vertexSource, const char* fragmentSource) : id_(glCreateProgram()) {
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
      const GLuint shader = glCreateShader(kind);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(id_, shader);
      // An attached shader is only marked for deletion here; it goes away together with the
      // program.
      glDeleteShader(shader);
    }
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == 0) {
      std::array<char, 512> reason{};
      glGetProgramInfoLog(id_, reason.size(), nullptr, reason.data());
      throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    amounts_ = glGetUniformLocation(id_, "amounts");
    seed_ = glGetUniformLocation(id_, "seed");
    area_ = glGetUniformLocation(id_, "area");
  }
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  void Use(glm::vec4 amounts = {}, float seed = 0) const {
    glUseProgram(id_);
    // A location is -1 when the linked program has no such uniform, as with the picture program,
    // which has neither of these two.
    if (amounts_ >= 0) glUniform4fv(amounts_, 1, &amounts.x);
    if (seed_ >= 0) glUniform1f(seed_, seed);
  }

  /// The canvas rectangle that the render target shows.
  void Show(Rect area) const {
    glUseProgram(id_);
    glUniform4f(area_, area.x, area.y, area.w, area.h);
  }

 private:
  GLuint id_;
  GLint amounts_ = -1;
  GLint seed_ = -1;
  GLint area_ = -1;
};

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// With a buffer bound, OpenGL takes these pointer arguments as byte offsets into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

struct Rasteriser::State {
  void DrawBatches(const DrawList& list) const {
    glBindVertexArray(layout.id);
    // The vertex array remembers the index buffer but not this binding, so GL_ARRAY_BUFFER must
    // still be bound as the constructor left it.
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.batches) {
      picture.Use();
      batch.material.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
      glBindTexture(GL_TEXTURE_2D, batch.material.texture);
      glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(batch.firstIndex * sizeof(GLuint)));
    }
  }

  void BindWindow(const Target& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.window.x, target.window.y);
    Clear(target.background);
  }

  void BindOffscreen(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id);
    // The bars are rendered too, at the canvas' resolution.
    const glm::ivec2 size = glm::round(Vec2(target.resolution) * target.area.Size() / kCanvas.Size());
    // An area as wide as the canvas and 1.25 times as high turns a resolution of 1280 by 720 into
    // a texture of 1280 by 900. The texture is kept from frame to frame until that size changes.
    if (offscreen.Size() != size) {
      offscreen = Texture(size, nullptr);
      // The new texture has its own name, so it has to be attached again.
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreen.Id(), 0);
    }
    glViewport(0, 0, size.x, size.y);
    Clear(target.background);
  }

  void ShowOffscreen(const Target& target) const {
    constexpr double kGlitchesPerSecond = 15;
    const auto [frame, pixel, chromatic, roll] = target.glitch;
    // The seed steps 15 times a second and wraps at 97, which keeps it small for the shader's
    // float arithmetic: at 10 seconds it is 150 mod 97 = 53.
    glitch.Use(glm::clamp(glm::vec4(frame, pixel, chromatic, roll), 0.f, 1.f),
               static_cast<float>(std::fmod(std::floor(target.time * kGlitchesPerSecond), 97)));
    glDisable(GL_BLEND);
    // The covering triangle is made from gl_VertexID alone, so no vertex array is needed.
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, offscreen.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  Program picture{shaders::kPlace, shaders::kPicture};
  Program glitch{shaders::kCoverViewport, shaders::kGlitch};
  GlName<glGenVertexArrays, glDeleteVertexArrays> layout;
  GlName<glGenBuffers, glDeleteBuffers> vertices;
  GlName<glGenBuffers, glDeleteBuffers> indices;
  GlName<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
  Texture offscreen;
};

Rasteriser::Rasteriser() : state_(std::make_unique<State>()) {
  using Vertex = DrawList::Vertex;
  glBindVertexArray(state_->layout.id);
  glBindBuffer(GL_ARRAY_BUFFER, state_->vertices.id);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state_->indices.id);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, place)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // Colors are already multiplied by their opacity, so the source is added in full.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

// Defined here because State is incomplete in the header, where the unique_ptr could not delete
// it.
Rasteriser::~Rasteriser() = default;

int Rasteriser::Draw(const DrawList& list, const Target& target) {
  const bool isDirect = !target.glitch.IsOn() && target.resolution == glm::ivec2(target.viewport.Size());
  isDirect ? state_->BindWindow(target) : state_->BindOffscreen(target);
  state_->picture.Show(target.area);
  state_->DrawBatches(list);
  if (!isDirect) {
    state_->BindWindow(target);
    state_->ShowOffscreen(target);
  }
  // The pass that shows the offscreen texture counts as one more draw call.
  return static_cast<int>(list.batches.size()) + (isDirect ? 0 : 1);
}

void Rasteriser::Finish() { glFinish(); }

Bitmap Rasteriser::ReadWindow(glm::ivec2 size) {
  const size_t row = static_cast<size_t>(size.x) * 4;
  Bitmap bitmap{size, std::vector<std::uint8_t>(row * size.y)};
  std::uint8_t* pixels = bitmap.pixels.data();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // OpenGL returns the bottom row first, so rows are swapped in pairs from the outside in; the
  // middle row of an odd height stays where it is.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (size.y - 1 - y) * row);
  }
  // The alpha left in the window by blending means nothing to a reader, so the result is made
  // opaque.
  for (size_t alpha = 3; alpha < row * size.y; alpha += 4) pixels[alpha] = 255;
  return bitmap;
}

}  // namespace olvex
