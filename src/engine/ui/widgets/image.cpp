/*
 * Turns a sprite or a texture into quads for the batch. Image works out the area the picture
 * takes, then picks one of three ways to fill it: a radial sweep, nine slices, or a plain quad cut
 * to the fill amount. SpritePainter carries the batch, paint and colour that these share, and maps
 * fractions of the sprite to texture coordinates.
 */
#include "engine/ui/widgets/image.h"

#include <algorithm>

#include "engine/render/sprites/sprite_atlas.h"

namespace emberwick::engine {
namespace {

const Rect kWhole{Vec2(0), Vec2(1)};

// Adds pieces of one sprite to a batch.
struct SpritePainter {
  // `part` is in fractions of the sprite.
  void AddPart(const Rect& area, const Rect& part) const {
    if (area.IsEmpty()) return;
    batch.Add(paint, MakeQuad(area.min, area.max, sprite.UvAt(part.min), sprite.UvAt(part.max), color));
  }

  // Shown smaller than it was drawn, the sprite shrinks as a whole: corners stay round, and the middle is not
  // squeezed into a seam.
  void AddSliced(const Rect& area, Vec2 fullSize) const {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // At least 1, so that a side without borders does not divide by zero.
    const Vec2 borders = glm::max(low + high, Vec2(1));
    const float scale = std::min({1.f, fullSize.x / sprite.size.x, fullSize.y / sprite.size.y});
    const Vec2 squeeze = glm::min(Vec2(scale), area.Size() / borders);
    const Vec2 cuts[] = {area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    const Vec2 parts[] = {Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        AddPart({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
      }
    }
  }

  // One triangle for each eighth of the turn, since the edge of a square is straight within one.
  void AddSweep(const Rect& area, float turn) const {
    const auto vertexAt = [&](Vec2 point) {
      return QuadVertex{Vec3(area.min + area.Size() * point, 0), sprite.UvAt(point), color};
    };
    const auto onEdge = [&](float eighths) {
      const Vec2 direction(std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4));
      // Dividing by the larger component pushes the direction out to the square's edge. Zero
      // eighths gives the middle of the top, (0.5, 1), and one eighth the top right corner, (1,
      // 1).
      return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A turn of 0.3 is 2.4 eighths: two whole triangles and a third that stops at 2.4. The doubled
    // last corner makes each quad a triangle.
    for (float from = 0; from < turn * 8; ++from) {
      const QuadVertex end = onEdge(std::min(from + 1, turn * 8));
      batch.Add(paint, Quad{vertexAt(Vec2(0.5f)), onEdge(from), end, end});
    }
  }

  Batch2D& batch;
  const Sprite& sprite;
  Paint paint;
  Color color;
};

Rect FilledPart(FillOrigin origin, float amount) {
  Rect part = kWhole;
  if (origin == FillOrigin::Left) part.max.x = amount;
  if (origin == FillOrigin::Right) part.min.x = 1 - amount;
  if (origin == FillOrigin::Bottom) part.max.y = amount;
  if (origin == FillOrigin::Top) part.min.y = 1 - amount;
  return part;
}

}  // namespace

EnumNames<FillOrigin> NamesOf(FillOrigin) {
  using enum FillOrigin;
  return {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"radial", Radial}};
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("sprite", m_sprite);
  fields.Add("fill", m_fillAmount);
  fields.Add("from", m_fillOrigin);
  fields.Add("grey", m_grey);
  fields.Add("additive", m_additive);
  fields.Add("contain", m_contain);
  fields.Add("cover", m_cover);
  fields.Add("focus", m_focus);
}

// Needs a sprite, which Draw checks first. A 50 by 50 sprite in a 200 by 100 rectangle has ratios
// 4 and 2. Contain takes 2, giving 100 by 100 with 50 free on either side at the default focus;
// cover takes 4, giving 200 by 200 that spills 50 above and below. If both are set, cover wins.
Rect Image::DrawnArea() const {
  const Rect rect = GetRect().LocalRect();
  if (!m_contain && !m_cover) return rect;
  const Vec2 ratio = rect.Size() / m_sprite->size;
  const Vec2 size = m_sprite->size * (m_cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
  const Vec2 min = rect.min + (rect.Size() - size) * m_focus;
  return {min, min + size};
}

void Image::Draw(Batch2D& batch, const DrawStyle& style) {
  const Color color = GetColor() * style.tint;
  if (!m_sprite || color.a <= 0 || m_fillAmount <= 0) return;
  // Additive takes precedence, so an additive image does not turn grey.
  const Shading shading = m_additive ? Shading::Additive : m_grey || style.grey ? Shading::Grey : Shading::Picture;
  const SpritePainter painter{batch, *m_sprite, {m_sprite->texture.get(), shading, m_sprite->plain}, color};
  const Rect area = DrawnArea();
  if (m_fillOrigin == FillOrigin::Radial) return painter.AddSweep(area, m_fillAmount);

  const Rect part = FilledPart(m_fillOrigin, m_fillAmount);
  const Rect filled{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
  const SpriteBorder& border = m_sprite->border;
  const bool isSliced = border.left + border.right + border.bottom + border.top > 0;
  // A sliced bar gets shorter and keeps its ends; any other picture is cut off.
  isSliced ? painter.AddSliced(filled, area.Size()) : painter.AddPart(filled, part);
}

void RawImage::Draw(Batch2D& batch, const DrawStyle& style) {
  if (!m_texture) return;
  const Rect area = GetRect().LocalRect();
  // The vertical coordinates are swapped: the bottom left corner takes (0, 1) and the top right
  // (1, 0).
  batch.Add({m_texture.get(), style.grey ? Shading::Grey : Shading::Picture},
            MakeQuad(area.min, area.max, {0, 1}, {1, 0}, GetColor() * style.tint));
}

}  // namespace emberwick::engine
