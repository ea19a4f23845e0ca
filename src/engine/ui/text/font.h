// The one typeface of the interface, which covers Latin and CJK. It needs no graphics context.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace emberwick::engine {

enum class FontWeight : uint8_t { Regular, Bold, Heavy };

// A glyph at `size` pixels to the em, grown by `outline` pixels on every side.
struct GlyphShape {
  char32_t character;
  FontWeight weight;
  int size;
  float outline;
};

struct GlyphBitmap {
  Bitmap coverage;
  int left = 0;  // From the pen to the bitmap's top left corner, in pixels, y up.
  int top = 0;
};

// All three throw std::runtime_error when the font is not installed.

// How far the pen moves, as a fraction of the font size.
float GlyphAdvance(char32_t character, FontWeight weight);
GlyphBitmap RasteriseGlyph(const GlyphShape& shape);
// The same bitmaps, in the same order, made on a few threads at once, the calling one among them.
std::vector<GlyphBitmap> RasteriseGlyphs(std::span<const GlyphShape> shapes);

}  // namespace emberwick::engine
