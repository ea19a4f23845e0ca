// Graphics that show a sprite or a whole texture.
#pragma once

#include "engine/base/values.h"
#include "engine/render/batch2d.h"
#include "engine/ui/canvas_element.h"

namespace emberwick::engine {

// Where a partly filled image starts from. A radial one sweeps clockwise from the top.
enum class FillOrigin { Left, Right, Bottom, Top, Radial };
EnumNames<FillOrigin> NamesOf(FillOrigin);

// A sprite with a border is nine-sliced. Without a sprite nothing is drawn, so an icon that is still loading is blank.
class Image final : public Graphic {
 public:
  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
  // 0 to 1.
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? Clamp01(amount) : 0; }
  bool Grey() const { return m_grey; }
  void SetGrey(bool grey) { m_grey = grey; }

  void Draw(Batch2D& batch, const DrawStyle& style) override;
  void Describe(Fields& fields) override;

 private:
  Rect DrawnArea() const;

  SpritePtr m_sprite;
  float m_fillAmount = 1;
  FillOrigin m_fillOrigin = FillOrigin::Left;
  bool m_grey = false;
  bool m_additive = false;
  bool m_contain = false;  // Keeps the sprite's shape, inside the rectangle.
  bool m_cover = false;    // Keeps the sprite's shape, spilling over the rectangle.
  // With either of those, the point of the sprite that meets the same point of the rectangle: 0,0 is the bottom left.
  // It says where the sprite is cut, or where the room left beside it goes.
  Vec2 m_focus{0.5f, 0.5f};
};

// Shows a texture, such as a camera's target.
class RawImage final : public Graphic {
 public:
  const TexturePtr& GetTexture() const { return m_texture; }
  void SetTexture(TexturePtr texture) { m_texture = std::move(texture); }

  void Draw(Batch2D& batch, const DrawStyle& style) override;

 private:
  TexturePtr m_texture;
};

}  // namespace emberwick::engine
