// Draws a Batch2D.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/batch2d.h"
#include "engine/render/gl/gl_objects.h"

namespace emberwick::engine {

class QuadPass {
 public:
  QuadPass();

  // Quads from `begin` up to `end`, within one run.
  struct Span {
    size_t begin, end;
  };

  // Gives the number of draw calls that the batch takes. With `behindSolids`, meshes drawn earlier hide what lies
  // behind them. The quads before `firstQuad` are left out, and so is all outside `within`, such as each run that
  // `reaches` tells to lie wholly outside it; that run still counts. The quads of `opaque`, spans in their order that
  // paint opaque colour alone, are drawn without blending, each span in a draw call of its own.
  int Draw(const Batch2D& batch, const Mat4& worldToClip, int targetHeight, bool behindSolids, size_t firstQuad = 0,
           const std::optional<Batch2D::Clip>& within = std::nullopt, std::span<const Span> opaque = {},
           std::span<const uint8_t> reaches = {});

  // The program that draws a run of this many textures: made when first asked for, and kept.
  const GlProgram& ProgramFor(int textureCount);

 private:
  void ReserveIndices(size_t quads);

  // One for each number of textures, since a software renderer pays for every slot at every pixel.
  std::array<std::optional<GlProgram>, Batch2D::kTextureSlots + 1> m_programs;
  GlObject m_layout{GlObject::Kind::VertexArray};
  GlObject m_vertices{GlObject::Kind::Buffer};
  GlObject m_indices{GlObject::Kind::Buffer};
  size_t m_indexedQuads = 0;
};

}  // namespace emberwick::engine
