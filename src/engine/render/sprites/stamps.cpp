/*
 * Paints the shapes pixel by pixel into the cells of one alpha texture and hands out a sprite for
 * each. Coverage gives a shape's opacity at a point, PaintStamps samples it at pixel centres and
 * derives the texture coordinates, and StampSprite has that done on its first call and only looks
 * up afterwards. A stamp's enum value picks both its cell and its sprite, and the NamesOf list
 * sets how many are painted, so a new stamp must be in both.
 */
#include "engine/render/sprites/stamps.h"

#include <algorithm>
#include <cmath>

#include "engine/render/color_bytes.h"

namespace emberwick::engine {
namespace {

constexpr int kCell = 128;
constexpr int kColumns = 4;
constexpr float kRim = 0.94f;  // Shapes end here, which leaves a gutter between the cells.

// Coverage for a point that lies `depth` inside an edge.
float Inside(float depth) { return std::clamp(depth * kCell / 3, 0.f, 1.f); }
float Fade(float distance) { return std::max(1 - distance / kRim, 0.f); }
// A bright border round a faint middle, for showing where an attack will land.
float Bordered(float depth) { return Inside(depth) * std::max(Inside(0.06f - depth), 0.22f + 0.4f * Fade(depth * 3)); }

// The point runs from -1 to 1 on both axes, y up.
float Coverage(Stamp stamp, Vec2 point) {
  const float radius = glm::length(point);
  const Vec2 folded = glm::abs(point);
  const float box = std::max(folded.x, folded.y);
  switch (stamp) {
    case Stamp::Glow: return Fade(radius) * Fade(radius);
    case Stamp::Shade: return glm::smoothstep(0.f, 0.45f, Fade(radius));
    case Stamp::Disc: return Inside(kRim - radius);
    case Stamp::Ring: return Inside(kRim - radius) * std::pow(std::min(radius / 0.88f, 1.f), 9.f);
    // Inward of the border, which is 0.06 wide, coverage falls from about 0.54 to 0.22 at a depth
    // of 0.31 and stays there.
    case Stamp::Area: return Bordered(kRim - radius);
    case Stamp::Lane: return Bordered(kRim - box);
    case Stamp::Star:
      // The curve would meet the axes at 1.03 squared, about 1.06, outside the cell, so the second
      // factor ends the tips at the rim.
      return Inside((0.97f - std::sqrt(folded.x) - std::sqrt(folded.y) + 0.06f) / 2) * Inside(kRim - box);
    case Stamp::Shard: return Inside(kRim - folded.x - folded.y);
    case Stamp::Puff:
      // Five lobes, as the sine's absolute value repeats every 72 degrees; it also hides the jump
      // of atan2 at the left, where both sides give 1.
      return Inside((0.74f + 0.2f * std::abs(std::sin(2.5f * std::atan2(point.y, point.x))) - radius) / 3);
    case Stamp::Slash: {
      const float pastHollow = glm::distance(point, Vec2(0, -0.42f)) - 0.95f;
      return Inside(kRim - radius) * std::clamp(pastHollow * 4.5f, 0.f, 1.f);
    }
    case Stamp::Flame: {
      const float rise = std::clamp((point.y + kRim) / (2 * kRim), 0.f, 1.f);
      // The half width is 0 at both ends and widest, about 0.65, a third of the way up.
      return Inside((1.7f * std::sqrt(rise) * (1 - rise) - folded.x) / 3);
    }
    case Stamp::Cross: return Inside(kRim - box) * Inside(0.3f - std::min(folded.x, folded.y));
    case Stamp::Beam: return Fade(folded.x) * Fade((point.y + kRim) / 2) * Inside((kRim + point.y) / 8);
    case Stamp::Square: return Inside(kRim - box);
  }
  return 0;
}

std::vector<Sprite> PaintStamps() {
  constexpr int kSide = kCell * kColumns;
  const TexturePtr texture = Texture::FromBitmap(Bitmap(kSide, kSide, PixelFormat::Alpha));
  std::vector<Sprite> sprites(NamesOf(Stamp{}).size());
  for (int index = 0; index < static_cast<int>(sprites.size()); ++index) {
    Bitmap cell(kCell, kCell, PixelFormat::Alpha);
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        // Row 0 is the top of the bitmap, so y is flipped: it maps to 0.992, and row 127 to
        // -0.992.
        const Vec2 point = (Vec2(x, kCell - 1 - y) + 0.5f) * (2.f / kCell) - 1.f;
        *cell.At(x, y) = ToByte(Coverage(static_cast<Stamp>(index), point));
      }
    }
    const int column = index % kColumns, row = index / kColumns;
    texture->Write(cell, column * kCell, row * kCell);
    const Vec2 centre = (Vec2(column, row) + 0.5f) / float{kColumns};
    // Half a sprite's side, 0.96 / 8 = 0.12 of the texture against 0.125 for half a cell, so about
    // 2.5 texels stay between the sprite's edge and the next cell.
    const float reach = (kRim + 0.02f) / (2 * kColumns);
    sprites[index].texture = texture;
    sprites[index].uvTopLeft = centre - reach;
    sprites[index].uvBottomRight = centre + reach;
  }
  return sprites;
}

}  // namespace

EnumNames<Stamp> NamesOf(Stamp) {
  return {{"glow", Stamp::Glow}, {"shade", Stamp::Shade},  {"disc", Stamp::Disc},   {"ring", Stamp::Ring},
          {"area", Stamp::Area}, {"lane", Stamp::Lane},    {"star", Stamp::Star},   {"shard", Stamp::Shard},
          {"puff", Stamp::Puff}, {"slash", Stamp::Slash},  {"flame", Stamp::Flame}, {"cross", Stamp::Cross},
          {"beam", Stamp::Beam}, {"square", Stamp::Square}};
}

const Sprite& StampSprite(Stamp stamp) {
  static const std::vector<Sprite> sprites = PaintStamps();
  return sprites[static_cast<size_t>(stamp)];
}

}  // namespace emberwick::engine
