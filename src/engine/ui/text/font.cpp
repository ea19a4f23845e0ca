#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace emberwick::engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/noto/";
constexpr FT_Long kChineseFace = 2;
constexpr float kHeavyGrowth = 0.035f;  // Of the em.
constexpr float kSubpixels = 64;

template <auto Free>
struct Freer {
  void operator()(auto* object) const { Free(object); }
};

class Face {
 public:
  explicit Face(const char* file) {
    const std::string path = std::string(kFontFolder) + file;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    m_library.reset(library);
    if (FT_New_Face(library, path.c_str(), kChineseFace, &m_face) != 0) {
      throw std::runtime_error("cannot read the font " + path + " (package fonts-noto-cjk)");
    }
  }

  float Advance(char32_t character) {
    // Digits and Latin letters are the most of what is laid out, many times a frame: they skip the map.
    if (character < m_asciiAdvances.size()) {
      float& known = m_asciiAdvances[character];
      if (known < 0) known = Measure(character);
      return known;
    }
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) entry->second = Measure(character);
    return entry->second;
  }

  GlyphBitmap Rasterise(char32_t character, int size, float thickening, float outline) {
    FT_Set_Pixel_Sizes(m_face, 0, size);
    if (FT_Load_Char(m_face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (thickening > 0) FT_Outline_Embolden(&m_face->glyph->outline, static_cast<FT_Pos>(thickening * kSubpixels));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) return {};
    if (outline > 0) Grow(glyph, outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const std::unique_ptr<FT_GlyphRec, Freer<FT_Done_Glyph>> owner(glyph);
    return rendered ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
  }

 private:
  // Strokes the contour. The stroke's hollow middle is covered by the glyph that is drawn over it.
  void Grow(FT_Glyph& glyph, float pixels) const {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(m_library.get(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }

  float Measure(char32_t character) const {
    FT_Fixed units = 0;
    FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / m_face->units_per_EM;
  }

  static GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Bitmap coverage(static_cast<int>(source.width), static_cast<int>(source.rows), PixelFormat::Alpha);
    for (int y = 0; y < coverage.height; ++y) {
      std::copy_n(source.buffer + y * source.pitch, source.width, coverage.At(0, y));
    }
    return {std::move(coverage), glyph.left, glyph.top};
  }

  std::unique_ptr<FT_LibraryRec_, Freer<FT_Done_FreeType>> m_library;
  FT_Face m_face = nullptr;  // Freed with the library.
  std::array<float, 128> m_asciiAdvances = [] {
    std::array<float, 128> unknown;
    unknown.fill(-1);
    return unknown;
  }();
  std::unordered_map<char32_t, float> m_advances;
};

Face& FaceOf(FontWeight weight) {
  if (weight == FontWeight::Regular) {
    static Face regular("NotoSansCJK-Regular.ttc");
    return regular;
  }
  static Face bold("NotoSansCJK-Bold.ttc");
  return bold;
}

float Thickening(FontWeight weight) { return weight == FontWeight::Heavy ? kHeavyGrowth : 0; }

}  // namespace

float GlyphAdvance(char32_t character, FontWeight weight) {
  return FaceOf(weight).Advance(character) + Thickening(weight);
}

GlyphBitmap RasteriseGlyph(char32_t character, FontWeight weight, int size, float outline) {
  return FaceOf(weight).Rasterise(character, size, Thickening(weight) * static_cast<float>(size), outline);
}

}  // namespace emberwick::engine
