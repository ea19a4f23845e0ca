// The one typeface of the interface, which covers Latin and CJK. It needs no graphics context.
#pragma once

#include <cstdint>

#include "engine/render/bitmap.h"

namespace emberwick::engine {

enum class FontWeight : uint8_t { Regular, Bold, Heavy };

struct GlyphBitmap {
  Bitmap coverage;
  int left = 0;  // From the pen to the bitmap's top left corner, in pixels, y up.
  int top = 0;
};

// Both throw std::runtime_error when the font is not installed.

// How far the pen moves, as a fraction of the font size.
float GlyphAdvance(char32_t character, FontWeight weight);
// The glyph at `size` pixels to the em, grown by `outline` pixels on every side.
GlyphBitmap RasteriseGlyph(char32_t character, FontWeight weight, int size, float outline);

}  // namespace emberwick::engine
