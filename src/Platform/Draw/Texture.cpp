/*
 * Creates, updates and deletes an OpenGL texture; each call needs the graphics context to be
 * current, and creating or writing leaves the texture bound.
 */
#include "Platform/Draw/Texture.h"

#include <GLES3/gl3.h>

namespace olvex {

Texture::Texture(glm::ivec2 size, const std::uint8_t* pixels) : size_(size) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
  // A default or moved-from texture has the name 0 and owns nothing.
  if (id_ != 0) glDeleteTextures(1, &id_);
}

void Texture::Write(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace olvex
