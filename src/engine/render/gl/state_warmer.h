// Draws each combination of states that the screens' quads take once, ahead of its first use. The software renderer
// makes its code for a combination of program, textures' kinds and blending the first time that a draw meets it, on
// the drawing thread: a screen opening with several new ones would pay about a millisecond for each.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/batch2d.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/texture.h"

namespace emberwick::engine {

class StateWarmer {
 public:
  // A run of quads: its textures' kinds in their order, which is that of Texture::SamplingKind, and its blending.
  struct Combination {
    std::array<uint8_t, Batch2D::kTextureSlots> kinds{};
    int textureCount = 0;
    bool blended = true;

    bool operator==(const Combination&) const = default;
  };

  // What is warmed, in its order: a file's picture of either shape drawn opaque, as a backdrop is; plain colour,
  // blended and opaque; and runs of up to four textures blended, each the picture of a file, either shape, or a page of
  // glyphs, as the screens draw them.
  static std::vector<Combination> Combinations();

  // Once WarmDrawingAhead has been called, and from the window's second frame on: draws the next few combinations with
  // the quad pass's programs into a target of its own, and binds again the targets and the viewport that it found.
  // Called as the frame's drawing is under way, on its target. Nothing that it draws is shown or counted.
  void WarmSome(QuadPass& quads, bool smooth);

 private:
  const GlObject& SpecimenOf(uint8_t kind);

  bool m_pastFirstFrame = false;
  size_t m_next = 0;
  std::vector<Combination> m_combinations;
  TexturePtr m_target;
  GlObject m_layout{GlObject::Kind::VertexArray};
  GlObject m_vertices{GlObject::Kind::Buffer};
  GlObject m_indices{GlObject::Kind::Buffer};
  std::vector<std::pair<uint8_t, std::unique_ptr<GlObject>>> m_specimens;
};

}  // namespace emberwick::engine
