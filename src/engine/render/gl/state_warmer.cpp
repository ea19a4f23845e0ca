#include "engine/render/gl/state_warmer.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/warm_ahead.h"

namespace emberwick::engine {
namespace {

std::atomic<bool> warming = false;

// Kinds as Texture::SamplingKind gives them: a file's picture, with both sides a power of two or neither, and a page of
// coverage with both sides a power of two, such as the glyphs' pages.
constexpr uint8_t kFilePicture = 0, kFilePictureOfPowersOfTwo = 3, kCoveragePage = 2 << 2 | 3;
constexpr std::array kWarmedKinds{kFilePicture, kFilePictureOfPowersOfTwo, kCoveragePage};

// A combination costs the drawing thread about a millisecond, while the card draws the frame: two leave the city's
// frames their time, and all are ready within a third of a second.
constexpr int kPerFrame = 2;

}  // namespace

void WarmDrawingAhead() { warming = true; }

std::vector<StateWarmer::Combination> StateWarmer::Combinations() {
  std::vector<Combination> combinations;
  for (const uint8_t kind : {kFilePicture, kFilePictureOfPowersOfTwo}) {
    combinations.push_back({.kinds = {kind}, .textureCount = 1, .blended = false});
  }
  // Plain colour, as a dimmer of a plain sprite draws over all the screen, and opaque.
  combinations.push_back({.textureCount = 0, .blended = true});
  combinations.push_back({.textureCount = 0, .blended = false});
  // Each run of `count` kinds in their order, from the last one's onwards.
  std::vector<Combination> runs{Combination{}};
  for (int count = 1; count <= Batch2D::kTextureSlots; ++count) {
    std::vector<Combination> longer;
    for (const Combination& run : runs) {
      for (const uint8_t kind : kWarmedKinds) {
        if (run.textureCount > 0 && kind < run.kinds[run.textureCount - 1]) continue;
        Combination next = run;
        next.kinds[next.textureCount++] = kind;
        longer.push_back(next);
      }
    }
    combinations.insert(combinations.end(), longer.begin(), longer.end());
    runs = std::move(longer);
  }
  return combinations;
}

const GlObject& StateWarmer::SpecimenOf(uint8_t kind) {
  const auto found = std::ranges::find(m_specimens, kind, &decltype(m_specimens)::value_type::first);
  if (found != m_specimens.end()) return *found->second;
  return *m_specimens.emplace_back(kind, GpuTexture::Specimen(kind)).second;
}

void StateWarmer::WarmSome(QuadPass& quads, bool smooth) {
  if (!warming) return;
  // The window's first frame has the most to do.
  if (!m_pastFirstFrame) {
    m_pastFirstFrame = true;
    return;
  }
  if (m_combinations.empty()) {
    m_combinations = Combinations();
    // One quad over the whole target, white, sampling the first slot.
    using Vertex = Batch2D::Vertex;
    const std::array<Vertex, 4> quad{{{{-1, -1, 0}, {0, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}},
                                      {{1, -1, 0}, {1, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}},
                                      {{1, 1, 0}, {1, 1}, {255, 255, 255, 255}, {0, 0, 0, 0}},
                                      {{-1, 1, 0}, {0, 1}, {255, 255, 255, 255}, {0, 0, 0, 0}}}};
    constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    glBindVertexArray(m_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kIndices), kIndices.data(), GL_STATIC_DRAW);
    // As the quad pass lays out its vertices, which the renderer's code for them depends on too.
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 2, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, style));
    constexpr int kSide = 4;
    m_target = Texture::RenderTarget(kSide, kSide);
  }
  if (m_next >= m_combinations.size()) return;

  GLint drawing = 0, reading = 0;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  // The screen's target: of the same samples, and as a screen of quads alone has it, without depth.
  Framebuffer& target = GpuTexture::FramebufferOf(*m_target, smooth);
  target.KeepDepth(false);
  target.BindForDrawing();
  glBindVertexArray(m_layout.Id());
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const Mat4 worldToClip(1);
  for (int drawn = 0; drawn < kPerFrame && m_next < m_combinations.size(); ++drawn) {
    const Combination& combination = m_combinations[m_next++];
    const GlProgram& program = quads.ProgramFor(combination.textureCount);
    program.Use();
    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0][0]);
    for (int slot = combination.textureCount - 1; slot >= 0; --slot) {
      glActiveTexture(GL_TEXTURE0 + slot);
      glBindTexture(GL_TEXTURE_2D, SpecimenOf(combination.kinds[slot]).Id());
    }
    (combination.blended ? glEnable : glDisable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace emberwick::engine
