// Keeps the glyphs that have been drawn, at the sizes they were drawn at, on a shared texture.
#pragma once

#include <cstdint>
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

  // When the page is full this begins a new one, and glyphs found before belong to the old one.
  Glyph Find(char32_t character, FontWeight weight, int size, float outline);
  // A text holds on to the page it was built from, so that an old page lasts as long as something shows it.
  const TexturePtr& Page();

 private:
  Glyph Store(const GlyphBitmap& bitmap);

  TexturePtr m_page;
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  int m_shelfTop = 0;
  int m_shelfHeight = 0;
  int m_shelfUsed = 0;
};

}  // namespace emberwick::engine
