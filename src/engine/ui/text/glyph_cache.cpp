#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace emberwick::engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kMargin = 1;          // Left clear round each glyph, so that its edge fades out instead of being cut.
constexpr float kOutlineSteps = 4;  // To a pixel.

}  // namespace

const TexturePtr& GlyphCache::Page() {
  if (!m_page) m_page = Texture::FromBitmap(Bitmap(kPageSize, kPageSize, PixelFormat::Alpha));
  return m_page;
}

GlyphCache::Glyph GlyphCache::Find(char32_t character, FontWeight weight, int size, float outline) {
  const float steps = std::round(outline * kOutlineSteps);
  const uint64_t key = uint64_t{character} | static_cast<uint64_t>(weight) << 24 | static_cast<uint64_t>(size) << 32 |
                       static_cast<uint64_t>(steps) << 48;
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

  const Glyph glyph = Store(RasteriseGlyph(character, weight, size, steps / kOutlineSteps));
  m_glyphs.emplace(key, glyph);
  return glyph;
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.pixels.empty()) return {};
  const int width = bitmap.coverage.width + 2 * kMargin;
  const int height = bitmap.coverage.height + 2 * kMargin;
  if (m_shelfUsed + width > kPageSize) {
    m_shelfTop += m_shelfHeight;
    m_shelfHeight = m_shelfUsed = 0;
  }
  if (m_shelfTop + height > kPageSize) *this = {};

  Page()->Write(bitmap.coverage, m_shelfUsed + kMargin, m_shelfTop + kMargin);
  const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top + kMargin - height);
  const Glyph glyph{.min = bottomLeft,
                    .max = bottomLeft + Vec2(width, height),
                    .uvAtMin = Vec2(m_shelfUsed, m_shelfTop + height) / float{kPageSize},
                    .uvAtMax = Vec2(m_shelfUsed + width, m_shelfTop) / float{kPageSize}};
  m_shelfUsed += width;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return glyph;
}

}  // namespace emberwick::engine
