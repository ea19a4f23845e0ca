/*
 * Draws a sprite in its node's plane, placed around a pivot, and exposes its settings as fields.
 */
#include "engine/render/sprites/sprite_renderer.h"

#include "engine/render/batch2d.h"
#include "engine/render/sprites/sprite_atlas.h"

namespace emberwick::engine {

void SpriteRenderer::Draw(Batch2D& batch, const Camera& camera) {
  if (!m_sprite) return;
  const Vec2 size = m_size == Vec2(0) ? m_sprite->size : m_size;
  batch.SetTransform(GetNode()->LocalToWorld());
  // The pivot lands on the node's origin: size (4, 2) with pivot (0.5, 0) spans (-2, 0) to (2, 2).
  batch.AddSprite(*m_sprite, -size * m_pivot, size * (1.f - m_pivot), m_tint,
                  m_additive ? Shading::Additive : Shading::Picture);
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", m_sprite);
  fields.Add("color", m_tint);
  fields.Add("size", m_size);
  fields.Add("pivot", m_pivot);
  fields.Add("additive", m_additive);
}

}  // namespace emberwick::engine
