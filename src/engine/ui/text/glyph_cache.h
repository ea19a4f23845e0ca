// Keeps the glyphs that have been drawn, at the sizes they were drawn at, on a shared texture.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/base/maths.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace emberwick::engine {

class GlyphCache {
 public:
  // In pixels from the pen, y up. Empty for a space.
  struct Glyph {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 uvAtMin{0, 0}, uvAtMax{0, 0};
  };

  // When the page is full, or the card lost it, this begins a new one, and glyphs found before belong to the old one.
  Glyph Find(char32_t character, FontWeight weight, int size, float outline);
  // Makes those of the glyphs, as Find would be asked for them, that the cache lacks, several at once, so that the
  // Finds that follow take them ready-made. Each still goes on the page where, and when, Find would have put it.
  void Prepare(std::span<const GlyphShape> glyphs);
  // A text holds on to the page it was built from, so that an old page lasts as long as something shows it.
  const TexturePtr& Page();

 private:
  // Of a glyph as Find is asked for it, and the shape that it is made in.
  static uint64_t KeyOf(const GlyphShape& glyph);
  static GlyphShape Made(const GlyphShape& glyph);
  Glyph Store(const GlyphBitmap& bitmap);
  void StartPage();

  TexturePtr m_page;
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  // Made by Prepare, and not yet asked for.
  std::unordered_map<uint64_t, GlyphBitmap> m_prepared;
  int m_shelfTop = 0;
  int m_shelfHeight = 0;
  int m_shelfUsed = 0;
};

}  // namespace emberwick::engine
