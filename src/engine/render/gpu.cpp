/*
 * Turns a `DrawList` into OpenGL ES calls and keeps the textures, targets and shader programs
 * which that takes. `DrawList::Add` gathers triangles into batches, and `Gpu::Draw` uploads the
 * vertices and indices of the whole list once, then picks a program, applies the state and draws a
 * range of indices for each batch. Programs come from one cache that `Prepare` can fill
 * beforehand. Blending and clearing both count on premultiplied colours, so straight alpha is
 * converted on the way in by `Premultiply` and on the way out by `GpuTarget::Read`. `Draw` sets
 * the context to defaults before and after its work.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace mindloft {
namespace {

// Positions arrive in clip space, so there is no matrix to set. The three locations must match the
// attributes that the constructor of `Gpu` sets up.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;
void main() {
  gl_Position = position;
  uv = vertexUv;
  tint = vertexColor;
})";

// `FIELD` puts the liquid's edge where the amount is one half, softens it over about a pixel
// through `fwidth`, and pales the rim by up to 0.4 towards `color.aaa`, which is white in
// premultiplied colour. `SHAPED` fades over one pixel: with a radius of 4, a pixel 3.5 from the
// core box is fully covered, one at 4 half covered and one at 4.5 not at all. `CUTOUT` discards
// weak pixels, because a stencil write cannot be partial.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform vec4 box;     // the centre, and the half size less the radius
uniform vec2 corner;  // the radius, and 1 to keep the inside or -1 the outside
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
  color = tint;
#if FIELD
  float amount = texture(picture, uv).a;
  color.rgb = mix(color.rgb, color.aaa, 0.4 - 0.4 * smoothstep(0.6, 0.8, amount));
  color *= clamp((amount - 0.5) / max(fwidth(amount), 0.001) + 0.5, 0.0, 1.0);
#elif TEXTURED
  color *= texture(picture, uv);
#endif
#if SHAPED
  float inside = corner.x - length(max(abs(gl_FragCoord.xy - box.xy) - box.zw, 0.0));
  color *= clamp(inside * corner.y + 0.5, 0.0, 1.0);
#endif
#if CUTOUT
  if (color.a < 0.5) discard;
#endif
})";

// Does not ask whether each shader compiled: linking fails if one did not, and that single check
// throws with the program's log after deleting the program.
GLuint Link(const std::string& features) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, body] :
       {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    // The version line has to come first in a shader, so the feature defines go between it and the
    // body.
    const char* sources[] = {"#version 300 es\n", features.c_str(), body};
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached and goes away with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char problem[512] = "";
  glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("a shader does not compile: {}", problem));
}

/// Binds a framebuffer for as long as it lives.
class FramebufferScope {
 public:
  explicit FramebufferScope(GLuint framebuffer) {
    // The host may draw into a framebuffer of its own, so the earlier binding is put back rather
    // than 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  ~FramebufferScope() { glBindFramebuffer(GL_FRAMEBUFFER, m_previous); }

 private:
  GLint m_previous = 0;
};

/// The stencil bits below it count masks.
constexpr GLuint DrawnOnceBit = 0x80;

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

bool WritesStencil(const DrawState& state) {
  return state.output == DrawState::Output::EnterStencil || state.output == DrawState::Output::LeaveStencil;
}

// Sets up everything a batch depends on, so that nothing carries over from the batch before.
// Scissor boxes are relative to the viewport, whereas OpenGL counts from the corner of the
// framebuffer, hence the added offset.
void Apply(const DrawState& state, Viewport viewport) {
  const glm::ivec2 min(state.clip.scissor.min), size(state.clip.scissor.max - state.clip.scissor.min);
  glScissor(viewport.x + min.x, viewport.y + min.y, size.x, size.y);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  const bool once = state.output == DrawState::Output::BlendOnce;
  Switch(GL_BLEND, once || state.output == DrawState::Output::Blend);
  Switch(GL_CULL_FACE, state.cullBack);
  Switch(GL_DEPTH_TEST, state.depth != DrawState::Depth::Ignore);
  glDepthMask(state.depth == DrawState::Depth::TestAndWrite);

  const bool colors = !WritesStencil(state);
  glColorMask(colors, colors, colors, colors);
  Switch(GL_STENCIL_TEST, once || state.clip.stencilDepth >= 0);
  // A pixel passes while its top bit is 0, and drawing it flips the bit, so a later triangle is
  // refused there. The stencil mask confines the write to that bit and leaves the mask count below
  // it alone.
  if (once) {
    glStencilFunc(GL_EQUAL, 0, DrawnOnceBit);
    glStencilMask(DrawnOnceBit);
    return glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
  }
  if (state.clip.stencilDepth < 0) return;
  // Entering at depth 0 raises the pixels that hold 0 to 1, and what is then drawn at depth 1
  // shows just there; leaving at depth 1 lowers them to 0 again. Overlapping triangles of one mask
  // count once, since after the first the pixel no longer equals the depth.
  glStencilFunc(GL_EQUAL, state.clip.stencilDepth, DrawnOnceBit - 1);
  glStencilMask(DrawnOnceBit - 1);
  glStencilOp(GL_KEEP, GL_KEEP,
              colors                                            ? GL_KEEP
              : state.output == DrawState::Output::EnterStencil ? GL_INCR
                                                                : GL_DECR);
}

/// Leaves the context as a host expects to find it.
void RestoreDefaults() {
  for (const GLenum capability : {GL_SCISSOR_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST}) {
    glDisable(capability);
  }
  // These masks limit `glClear` as well, so they must be open before `Draw` clears.
  glColorMask(true, true, true, true);
  glDepthMask(true);
  glStencilMask(0xFF);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace

// Merges with the last batch only, as joining an earlier one would change the drawing order. With
// a `firstVertex` of 8, the corners 0, 1, 2 are stored as 8, 9, 10.
void DrawList::Add(const DrawState& state, std::span<const int> triangles, size_t firstVertex) {
  if (triangles.empty()) return;
  if (batches.empty() || batches.back().state != state) batches.push_back({state, indices.size(), 0});
  batches.back().count += triangles.size();
  for (const int index : triangles) indices.push_back(static_cast<unsigned>(firstVertex + index));
}

void DrawList::Restart(std::optional<Color> clearTo) {
  clear = clearTo;
  vertices.clear();
  indices.clear();
  batches.clear();
}

// Adding 255 before the shift keeps a full channel equal to its alpha: 255 at alpha 128 gives
// 32895 >> 8 = 128, and at alpha 0 it gives 0. No channel ends above its alpha. An empty span
// counts as opaque.
bool Premultiply(std::span<Pixel> pixels) {
  bool opaque = true;
  for (Pixel& pixel : pixels) {
    const unsigned alpha = pixel.a;
    if (alpha == 255) continue;
    opaque = false;
    pixel.r = (pixel.r * alpha + 255) >> 8;
    pixel.g = (pixel.g * alpha + 255) >> 8;
    pixel.b = (pixel.b * alpha + 255) >> 8;
  }
  return opaque;
}

GpuTexture::GpuTexture(int width, int height) : m_width(width), m_height(height) {
  glGenTextures(1, &m_id);
  glBindTexture(GL_TEXTURE_2D, m_id);
  // There is a single level, so filtering is linear without mipmaps, and clamping keeps the
  // opposite edge from bleeding in.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &m_id); }

void GpuTexture::Write(int firstRow, std::span<const Pixel> pixels) {
  // A few rows at a time, which stay in the processor's cache.
  constexpr int RowsAtOnce = 16;
  glBindTexture(GL_TEXTURE_2D, m_id);
  std::vector<Pixel> rows;
  for (; !pixels.empty(); pixels = pixels.subspan(rows.size()), firstRow += RowsAtOnce) {
    // Copies the rows because `Premultiply` works in place and the caller's pixels are const.
    // Twenty rows go up as 16 and then 4.
    rows.assign(pixels.begin(), pixels.begin() + std::min<size_t>(pixels.size(), RowsAtOnce * m_width));
    // `Premultiply` must stand on the left: after `&&` it would be skipped once the texture is
    // known not to be opaque, and straight alpha would be uploaded.
    m_opaque = Premultiply(rows) && m_opaque;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_width, static_cast<int>(rows.size() / m_width), GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.data());
  }
}

void GpuTexture::ExpectPixels() {
  m_opaque = false;
  m_rowsToCome = m_height;
  m_opaqueSoFar = true;
}

void GpuTexture::WritePremultiplied(int firstRow, std::span<const Pixel> pixels, bool opaque) {
  const int rows = static_cast<int>(pixels.size() / m_width);
  glBindTexture(GL_TEXTURE_2D, m_id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  m_opaqueSoFar = m_opaqueSoFar && opaque;
  m_rowsToCome -= rows;
  // Rows are counted, not remembered, so each must be given once. For a height of 40, writes of
  // 16, 16 and 8 rows bring the count to 0, and only then does the combined answer show in
  // `IsOpaque`.
  if (m_rowsToCome <= 0) m_opaque = m_opaqueSoFar;
}

GpuTarget::GpuTarget(int width, int height) : m_colors(width, height), m_area{0, 0, width, height} {
  glGenRenderbuffers(1, &m_depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &m_framebuffer);
  const FramebufferScope scope(m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colors.Id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  // Depth and stencil are left alone here, since `Gpu::Draw` clears them for a list that tests
  // depth or counts masks.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

GpuTarget::~GpuTarget() {
  glDeleteFramebuffers(1, &m_framebuffer);
  glDeleteRenderbuffers(1, &m_depthStencil);
}

std::shared_ptr<Texture> GpuTarget::Read() const {
  auto texture = std::make_shared<Texture>(m_area.width, m_area.height);
  const FramebufferScope scope(m_framebuffer);
  glReadPixels(0, 0, m_area.width, m_area.height, GL_RGBA, GL_UNSIGNED_BYTE, texture->EditPixels().data());
  for (Pixel& pixel : texture->EditPixels()) {
    // Alpha 0 would divide by zero and 255 changes nothing. Otherwise a channel of 64 at alpha 128
    // becomes 127, and the cap catches a channel that is greater than its alpha.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  return texture;
}

Gpu::Gpu() {
  glGenVertexArrays(1, &m_vertexArray);
  glGenBuffers(1, &m_vertexBuffer);
  glGenBuffers(1, &m_indexBuffer);
  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  // The vertex array remembers this binding but not that of `GL_ARRAY_BUFFER`, which is why `Draw`
  // binds the vertex buffer again and the index buffer not.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  const auto attribute = [](GLuint index, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Anything but floats is normalised, so colour bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offset));
  };
  attribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  glBindVertexArray(0);
}

Gpu::~Gpu() {
  // Slots that were never compiled hold 0, which `glDeleteProgram` ignores.
  for (const Program& program : m_programs) glDeleteProgram(program.id);
  glDeleteBuffers(1, &m_indexBuffer);
  glDeleteBuffers(1, &m_vertexBuffer);
  glDeleteVertexArrays(1, &m_vertexArray);
}

Gpu::Program& Gpu::ProgramFor(const DrawState& state) {
  const int textured = state.texture != 0, shaped = state.clip.shape.has_value(),
            cutout = WritesStencil(state), field = state.isField;
  // Each feature is one bit of the index, so a textured and shaped state uses slot 1 + 2 = 3. If
  // `Link` throws, the id stays 0 and the next call tries again.
  Program& program = m_programs[textured | shaped << 1 | cutout << 2 | field << 3];
  if (!program.id) {
    program.id =
        Link(fmt::format("#define TEXTURED {}\n#define SHAPED {}\n#define CUTOUT {}\n#define FIELD {}\n",
                         textured, shaped, cutout, field));
    program.box = glGetUniformLocation(program.id, "box");
    program.corner = glGetUniformLocation(program.id, "corner");
  }
  return program;
}

void Gpu::Prepare(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches) ProgramFor(batch.state);
}

void Gpu::UseProgram(const DrawState& state, Viewport viewport) {
  const Program& program = ProgramFor(state);
  glUseProgram(program.id);
  if (!state.clip.shape) return;
  const RoundedBox& shape = *state.clip.shape;
  // The shader's ramp needs half a pixel inside the edge. With a radius of 0 its `inside` would
  // never rise above 0, and the whole shape would come out at half strength.
  const float radius = std::max(shape.radius, 0.5f);
  const Vec2 centre = (shape.min + shape.max) / 2.f, core = (shape.max - shape.min) / 2.f - radius;
  // `gl_FragCoord` counts from the corner of the framebuffer, not of the viewport.
  glUniform4f(program.box, viewport.x + centre.x, viewport.y + centre.y, core.x, core.y);
  glUniform2f(program.corner, radius, state.clip.hole ? -1 : 1);
}

void Gpu::Draw(const DrawList& list, Viewport viewport) {
  RestoreDefaults();
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  // `glClear` ignores the viewport but obeys the scissor, so this keeps the clearing within the
  // viewport.
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  GLbitfield buffers = 0;
  if (list.clear) {
    const Color color = *list.clear;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    buffers = GL_COLOR_BUFFER_BIT;
  }
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.state.depth != DrawState::Depth::Ignore || batch.state.clip.stencilDepth >= 0) {
      buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
  }
  if (buffers) glClear(buffers);

  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Equal depth passes, so that a decal shows when `MeshPainter` draws the same triangles a second
  // time.
  glDepthFunc(GL_LEQUAL);
  // `Mesh` winds its front faces clockwise, against OpenGL's default.
  glFrontFace(GL_CW);
  for (const DrawList::Batch& batch : list.batches) {
    UseProgram(batch.state, viewport);
    Apply(batch.state, viewport);
    // With an index buffer bound, the last argument is an offset in bytes, not a pointer.
    glDrawElements(GL_TRIANGLES, static_cast<int>(batch.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(unsigned)));
  }
  RestoreDefaults();
}

void Gpu::Draw(const DrawList& list, const GpuTarget& target) {
  const FramebufferScope scope(target.m_framebuffer);
  Draw(list, target.Area());
}

}  // namespace mindloft
