#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/text/glyph_cache.h"

namespace emberwick::engine {
namespace {

// Latin and CJK, each weight, with and without an outline that falls between the cache's steps (the last one so
// thin that it is none), and a space.
const std::vector<GlyphShape> kShapes = {
    {U'A', FontWeight::Regular, 30, 0},   {U'g', FontWeight::Bold, 44, 0},        {U'金', FontWeight::Heavy, 60, 0},
    {U'7', FontWeight::Bold, 30, 2.6f},   {U'币', FontWeight::Regular, 36, 1.1f}, {U' ', FontWeight::Regular, 30, 0},
    {U'W', FontWeight::Heavy, 128, 3.4f}, {U'x', FontWeight::Regular, 12, 0.12f},
};

bool Same(const GlyphBitmap& a, const GlyphBitmap& b) {
  return a.left == b.left && a.top == b.top && a.coverage.width == b.coverage.width &&
         a.coverage.height == b.coverage.height && a.coverage.pixels == b.coverage.pixels;
}

bool Same(const GlyphCache::Glyph& a, const GlyphCache::Glyph& b) {
  return a.min == b.min && a.max == b.max && a.uvAtMin == b.uvAtMin && a.uvAtMax == b.uvAtMax;
}

TEST(GlyphCache, GlyphsMadeSeveralAtOnceAreThoseMadeOneByOne) {
  // Twice over, so that the threads that share the work are used again.
  for (int round = 0; round < 2; ++round) {
    const std::vector<GlyphBitmap> together = RasteriseGlyphs(kShapes);
    ASSERT_EQ(together.size(), kShapes.size());
    for (size_t i = 0; i < kShapes.size(); ++i) {
      EXPECT_TRUE(Same(together[i], RasteriseGlyph(kShapes[i]))) << "glyph " << i;
    }
  }
}

// A cache that prepared glyphs, some of them twice and one of them known already, finds each where a cache that made
// them one by one puts it, so the page looks the same.
TEST(GlyphCache, PreparedGlyphsGoWhereFindWouldHavePutThem) {
  GlyphCache plain, prepared;
  const GlyphShape& known = kShapes[1];
  for (GlyphCache* cache : {&plain, &prepared}) cache->Find(known.character, known.weight, known.size, known.outline);

  std::vector<GlyphShape> asked = kShapes;
  asked.insert(asked.end(), kShapes.begin(), kShapes.begin() + 3);
  prepared.Prepare(asked);
  // Asked in another order than prepared, as a text drawn before the others would.
  for (size_t i = kShapes.size(); i-- > 0;) {
    const GlyphShape& shape = kShapes[i];
    EXPECT_TRUE(Same(prepared.Find(shape.character, shape.weight, shape.size, shape.outline),
                     plain.Find(shape.character, shape.weight, shape.size, shape.outline)))
        << "glyph " << i;
  }
}

}  // namespace
}  // namespace emberwick::engine
