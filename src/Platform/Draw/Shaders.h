/*
 * Holds the GLSL sources of two programs: one places and tints textured geometry, the other
 * redraws a finished frame with distortions. The second needs no vertex data: vertex numbers 0, 1
 * and 2 become the positions (-1, -1), (3, -1) and (-1, 3), a triangle that covers the viewport.
 */
#pragma once

namespace olvex::shaders {

// Maps canvas pixels to clip space with y turned upwards. For an area of (0, 0, 1000, 500), the
// place (500, 0, 1) gives (0, 1), the middle of the top edge. The division by w is left to the
// hardware, which then interpolates the texture coordinates in perspective.
inline constexpr const char* kPlace = R"(#version 300 es
layout(location = 0) in vec3 place;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec4 area;
out vec2 uv;
out vec4 color;
void main() {
  vec2 at = (place.xy - area.xy * place.z) * 2.0 / area.zw;
  gl_Position = vec4(at.x - place.z, place.z - at.y, 0.0, place.z);
  uv = cornerUv;
  color = cornerColor;
})";

// The tint is already multiplied by its opacity, so a single product fades color and alpha
// together.
inline constexpr const char* kPicture = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

/// One triangle over the whole viewport.
inline constexpr const char* kCoverViewport = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// `amounts` holds the frame, pixel, chromatic and roll intensities; `seed` changes a few times a second.
inline constexpr const char* kGlitch = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 amounts;
uniform float seed;
in vec2 uv;
out vec4 pixel;
float noise(vec2 cell) { return fract(sin(dot(cell + seed, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  vec2 at = uv;
  float band = floor(at.y * 18.0);
  at.x += step(noise(vec2(band, 1.0)), amounts.x * 0.7) * (noise(vec2(band, 2.0)) - 0.5) * 0.25 * amounts.x;
  at.y += (noise(vec2(3.0)) - 0.5) * 0.06 * amounts.w;

  vec2 block = floor(at * vec2(16.0, 14.0));
  if (noise(block) < amounts.y * 0.55) {
    vec2 grain = vec2(160.0, 90.0) / (1.0 + 2.0 * amounts.y);
    at = (floor(at * grain) + 0.5) / grain + (vec2(noise(block + 7.0), noise(block + 9.0)) - 0.5) * 0.05 * amounts.y;
  }

  vec2 split = vec2(0.006 + 0.014 * noise(vec2(band, 4.0)), 0.003) * amounts.z;
  pixel = vec4(texture(picture, fract(at + split)).r, texture(picture, fract(at)).g,
               texture(picture, fract(at - split)).b, 1.0);
})";

}  // namespace olvex::shaders
