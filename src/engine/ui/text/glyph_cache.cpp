/*
 * Packs glyph bitmaps onto one alpha page in shelves, filled from left to right, and records where
 * each landed. Find answers from that record, or else takes a bitmap that Prepare made or
 * rasterises one, and has Store place it. KeyOf and Made round the outline alike, so requests that
 * share a key want the same bitmap. Page, record and shelf are reset together, since a recorded
 * place means nothing on another page.
 */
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
  // Only the card holds the glyphs; when it loses them, they are made again on a fresh page.
  if (m_page && m_page->IsLost()) StartPage();
  if (!m_page) m_page = Texture::Blank(kPageSize, kPageSize, PixelFormat::Alpha);
  return m_page;
}

void GlyphCache::StartPage() {
  m_page.reset();
  m_glyphs.clear();
  m_shelfTop = m_shelfHeight = m_shelfUsed = 0;
}

// The character starts at bit 0, the weight at 24, the size at 32 and the outline steps at 48; an
// outline of 1.5 gives 6 steps. A size of 65536 or more would run into the steps.
uint64_t GlyphCache::KeyOf(const GlyphShape& glyph) {
  const float steps = std::round(glyph.outline * kOutlineSteps);
  return uint64_t{glyph.character} | static_cast<uint64_t>(glyph.weight) << 24 |
         static_cast<uint64_t>(glyph.size) << 32 | static_cast<uint64_t>(steps) << 48;
}

GlyphShape GlyphCache::Made(const GlyphShape& glyph) {
  GlyphShape made = glyph;
  made.outline = std::round(glyph.outline * kOutlineSteps) / kOutlineSteps;
  return made;
}

GlyphCache::Glyph GlyphCache::Find(char32_t character, FontWeight weight, int size, float outline) {
  const GlyphShape shape{character, weight, size, outline};
  const uint64_t key = KeyOf(shape);
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

  // Taken out of the map, the bitmap is freed once the page holds it.
  auto prepared = m_prepared.extract(key);
  const Glyph glyph = Store(prepared ? prepared.mapped() : RasteriseGlyph(Made(shape)));
  m_glyphs.emplace(key, glyph);
  return glyph;
}

void GlyphCache::Prepare(std::span<const GlyphShape> glyphs) {
  // Fewer are not worth waking the other threads for.
  constexpr size_t kFewest = 4;
  std::vector<uint64_t> keys;
  std::vector<GlyphShape> wanted;
  for (const GlyphShape& glyph : glyphs) {
    const uint64_t key = KeyOf(glyph);
    if (m_glyphs.contains(key) || m_prepared.contains(key) || std::ranges::find(keys, key) != keys.end()) continue;
    keys.push_back(key);
    wanted.push_back(Made(glyph));
  }
  if (wanted.size() < kFewest) return;
  std::vector<GlyphBitmap> bitmaps = RasteriseGlyphs(wanted);
  for (size_t i = 0; i < keys.size(); ++i) m_prepared.emplace(keys[i], std::move(bitmaps[i]));
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap) {
  // A glyph without ink takes no room, yet Find records it, so it is not rasterised at each
  // request.
  if (bitmap.coverage.pixels.empty()) return {};
  const int width = bitmap.coverage.width + 2 * kMargin;
  const int height = bitmap.coverage.height + 2 * kMargin;
  if (m_shelfUsed + width > kPageSize) {
    m_shelfTop += m_shelfHeight;
    m_shelfHeight = m_shelfUsed = 0;
  }
  if (m_shelfTop + height > kPageSize) {
    // What Prepare made stays for the fresh page.
    StartPage();
  }

  // Page runs before the offsets are read: if the card lost the page, it sets the shelf back to
  // zero, and they must fit the fresh one.
  Page()->Write(bitmap.coverage, m_shelfUsed + kMargin, m_shelfTop + kMargin);
  // With top 10 and 12 rows of coverage, height is 14 and the bottom is 10 + 1 - 14 = -3, the
  // margin's pixel below the ink. Page rows run down while y runs up, so uvAtMin takes the larger
  // v.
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
