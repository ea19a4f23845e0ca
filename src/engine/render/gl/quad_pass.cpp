/*
 * Uploads all of a batch's vertices at once, then walks its runs, setting program, textures and
 * scissor for each before drawing its quads as indexed triangles. A run is split where opaque
 * spans lie in it, since blending can only change between draw calls. Programs and the index
 * buffer are made on demand and kept from one draw to the next. The vertex array set up at
 * construction holds both the attribute layout and the index buffer's binding, so it must be bound
 * before indices are uploaded or drawn.
 */
#include "engine/render/gl/quad_pass.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/render/gl/gpu_texture.h"

namespace emberwick::engine {
namespace {

// Colour leaves multiplied by its alpha, to suit the blend function in Draw. Orange (1, 0.5, 0) at
// alpha 0.5 becomes (0.5, 0.25, 0, 0.5); additive style sends alpha 0 instead, so that nothing of
// the background is taken away.
constexpr std::string_view kVertexShader = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec2 style;
out vec2 uv;
out vec4 color;
flat out vec2 slotAndGrey;
const float kGrey = 1.0, kAdditive = 2.0;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = uvIn;
  color = vec4(colorIn.rgb * colorIn.a, style.y == kAdditive ? 0.0 : colorIn.a);
  slotAndGrey = vec2(style.x, float(style.y == kGrey));
})";

// TEXTURES comes from ProgramFor. A slot number that matches no SLOT line leaves the texel white,
// which gives plain colour.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
uniform sampler2D slots[4];
uniform float biases[4];
in vec2 uv;
in vec4 color;
flat in vec2 slotAndGrey;
out vec4 result;
// The bias keeps to the sharper mip-map, and each texture may add its own. Sampling comes before the choice because it
// needs the neighbouring pixels.
#define SLOT(n) texel = mix(texel, texture(slots[n], uv, -0.4 + biases[n]), bvec4(slotAndGrey.x == float(n)));

void main() {
  vec4 texel = vec4(1.0);
#if TEXTURES > 0
  SLOT(0)
#endif
#if TEXTURES > 1
  SLOT(1)
#endif
#if TEXTURES > 2
  SLOT(2)
#endif
#if TEXTURES > 3
  SLOT(3)
#endif
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), slotAndGrey.y);
  result = texel * color;
})";

// The shaders repeat these numbers as literals, so a change to either side has to be made in both.
static_assert(Batch2D::kTextureSlots == 4 && Shading::Grey == Shading{1} && Shading::Additive == Shading{2});

// No value means no limit, so the other clip then holds alone.
std::optional<Batch2D::Clip> Within(const std::optional<Batch2D::Clip>& clip,
                                    const std::optional<Batch2D::Clip>& within) {
  if (!clip || !within) return clip ? clip : within;
  // Clips from 0 to 10 and from 20 to 30 give left 20 and right 10; the right is then raised to
  // 20, a width of 0.
  const Batch2D::Clip both{std::max(clip->left, within->left), std::max(clip->bottom, within->bottom),
                           std::min(clip->right, within->right), std::min(clip->top, within->top)};
  // Nothing at all, where OpenGL refuses a negative size.
  return Batch2D::Clip{both.left, both.bottom, std::max(both.left, both.right), std::max(both.bottom, both.top)};
}

void SetScissor(const std::optional<Batch2D::Clip>& clip, int targetHeight) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  // OpenGL counts y from the opposite edge to the clip's. In a target 100 high, a clip from 10 to
  // 30 starts at 70 and is 20 high.
  glScissor(clip->left, targetHeight - clip->top, clip->right - clip->left, clip->top - clip->bottom);
}

}  // namespace

QuadPass::QuadPass() {
  using Vertex = Batch2D::Vertex;
  glBindVertexArray(m_layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
  // This binding is stored in the vertex array, unlike that of GL_ARRAY_BUFFER, which Draw makes
  // again for its upload.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Id());
  SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
  // Colour bytes are scaled to 0 to 1, while those of the style stay whole numbers for the shader
  // to compare.
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(3, 2, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, style));
}

const GlProgram& QuadPass::ProgramFor(int textureCount) {
  std::optional<GlProgram>& program = m_programs[textureCount];
  if (program) return *program;
  // The program must be in use before its sampler units can be set; they never change afterwards.
  program.emplace("#define TEXTURES " + std::to_string(textureCount), kVertexShader, kFragmentShader).Use();
  constexpr std::array<GLint, Batch2D::kTextureSlots> kUnits{0, 1, 2, 3};
  glUniform1iv(program->Uniform("slots"), textureCount, kUnits.data());
  return *program;
}

void QuadPass::ReserveIndices(size_t quads) {
  if (quads <= m_indexedQuads) return;
  // Twice the need, so that a slowly growing batch seldom rebuilds: 100 quads index 200, and the
  // next rebuild comes at 201.
  m_indexedQuads = quads * 2;
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < m_indexedQuads * 4; first += 4) {
    // Quad 1 has vertices 4 to 7 and gives the triangles 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

int QuadPass::Draw(const Batch2D& batch, const Mat4& worldToClip, int targetHeight, bool behindSolids, size_t firstQuad,
                   const std::optional<Batch2D::Clip>& within, std::span<const Span> opaque,
                   std::span<const uint8_t> reaches) {
  const std::span vertices(batch.Vertices());
  if (vertices.empty()) return 0;
  glBindVertexArray(m_layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
  // Quads before `firstQuad` are uploaded too, so that a quad's number still finds its indices.
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  ReserveIndices(vertices.size() / 4);

  (behindSolids ? glEnable : glDisable)(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  int drawCalls = 0;
  for (size_t index = 0; index < batch.Runs().size(); ++index) {
    const Batch2D::Run& run = batch.Runs()[index];
    // A run of quads 10 to 20 with `firstQuad` 14 is drawn from 14; one that ends by then is
    // neither drawn nor counted.
    const size_t first = std::max(run.firstQuad, firstQuad), end = run.firstQuad + run.quadCount;
    if (first >= end) continue;
    // Runs past the end of `reaches` are drawn, so an empty span leaves none out.
    const bool drawn = index >= reaches.size() || reaches[index];
    if (drawn) {
      const GlProgram& program = ProgramFor(run.textureCount);
      program.Use();
      glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0][0]);
      std::array<GLfloat, Batch2D::kTextureSlots> biases{};
      // Downwards, so that unit 0 is the active one at the end.
      for (int slot = run.textureCount - 1; slot >= 0; --slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        GpuTexture::Bind(*run.textures[slot]);
        biases[static_cast<size_t>(slot)] = run.textures[slot]->MipMapBias();
      }
      if (run.textureCount > 0) glUniform1fv(program.Uniform("biases"), run.textureCount, biases.data());
      SetScissor(Within(run.clip, within), targetHeight);
    }
    const auto drawQuads = [&](size_t from, size_t to, bool blended) {
      if (from >= to) return;
      // Counted before the test, so that the number does not depend on `reaches`.
      ++drawCalls;
      if (!drawn) return;
      (blended ? glEnable : glDisable)(GL_BLEND);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((to - from) * 6), GL_UNSIGNED_INT,
                     BufferOffset(from * 6 * sizeof(uint32_t)));
    };
    size_t from = first;
    // Spans are used up across the runs, hence their order and the need for each to stay within
    // one run. With a run of 0 to 10 and a span of 3 to 5, quads 0 to 3 are blended, 3 to 5 opaque
    // and 5 to 10 blended: three calls.
    for (; !opaque.empty() && opaque.front().begin < end; opaque = opaque.subspan(1)) {
      const Span span{std::max(opaque.front().begin, from), opaque.front().end};
      if (span.end <= span.begin) continue;
      drawQuads(from, span.begin, true);
      drawQuads(span.begin, span.end, false);
      from = span.end;
    }
    drawQuads(from, end, true);
  }
  // Depth testing, culling and the blend function stay as set above.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return drawCalls;
}

}  // namespace emberwick::engine
