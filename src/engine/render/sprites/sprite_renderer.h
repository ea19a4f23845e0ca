// A sprite that stands in the world, or among canvases.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprites/sprite.h"

namespace emberwick::engine {

// Drawn in its node's xy plane.
class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
  Color Tint() const { return m_tint; }
  void SetTint(Color tint) { m_tint = tint; }
  TexturePtr MainTexture() const override { return m_sprite ? m_sprite->texture : nullptr; }

  void Draw(Batch2D& batch, const Camera& camera) override;
  void Describe(Fields& fields) override;

 private:
  SpritePtr m_sprite;
  Color m_tint{1, 1, 1, 1};
  Vec2 m_size{0, 0};  // In local units; the sprite's own size when zero.
  Vec2 m_pivot{0.5f, 0.5f};
  bool m_additive = false;
};

}  // namespace emberwick::engine
