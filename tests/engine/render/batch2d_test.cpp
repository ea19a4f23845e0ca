/*
 * Checks how the 2D batch gathers quads into runs, the stretches of quads that share one set of
 * bound textures. Quads go in through Add after Begin has set the projection and target size; the
 * tests then read back the runs and the vertices, whose style names the slot to sample. They cover
 * when a run is split, how textures are ordered within one, and whether the combinations that
 * result are among those the state warmer lists.
 */
#include "engine/render/batch2d.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <random>

#include "engine/render/gl/state_warmer.h"
#include "engine/render/texture.h"

namespace emberwick::engine {
namespace {

// A target of 540 by 960 pixels, one unit a pixel, the origin at the bottom left.
constexpr Vec2 kTarget{540, 960};

// One quad with a corner at the origin, so later squares lie over earlier ones. A clip, where
// given, is a square from the same corner and holds for this quad alone.
struct Square {
  int texture;  // An index into the test's textures, or -1 for plain colour.
  float side;
  std::optional<float> clipSide = std::nullopt;
};

// A list of squares in drawing order, with the number of runs they must end up in.
struct Arrangement {
  const char* what;
  std::vector<Square> squares;
  size_t runs;
};

class Batch2DRunsTest : public testing::TestWithParam<Arrangement> {};

TEST_P(Batch2DRunsTest, ANewTextureTakesADrawCallOnlyWhereItWouldCostMoreToSample) {
  SCOPED_TRACE(GetParam().what);
  std::vector<TexturePtr> textures;
  for (int i = 0; i < 6; ++i) textures.push_back(Texture::FromBitmap(Bitmap(1, 1)));
  Batch2D batch;
  batch.Begin(glm::ortho(0.f, kTarget.x, 0.f, kTarget.y, -1.f, 1.f), kTarget);
  for (const Square& square : GetParam().squares) {
    if (square.clipSide) batch.PushClip({0, 0}, Vec2(*square.clipSide));
    // A null texture stands for plain colour.
    const Texture* texture = square.texture < 0 ? nullptr : textures[square.texture].get();
    batch.Add({texture}, MakeQuad({0, 0}, Vec2(square.side), {0, 0}, {1, 1}, {1, 1, 1, 1}));
    if (square.clipSide) batch.PopClip();
  }
  // The runs must follow one another without gap or overlap and take in each quad once, so that
  // drawing them in turn keeps the order of the quads.
  size_t quads = 0;
  for (const Batch2D::Run& run : batch.Runs()) {
    EXPECT_EQ(run.firstQuad, quads);
    quads += run.quadCount;
  }
  EXPECT_EQ(quads, GetParam().squares.size());
  EXPECT_EQ(batch.Runs().size(), GetParam().runs);
}

std::vector<Square> Alternating(int count, float side) {
  std::vector<Square> squares;
  for (int i = 0; i < count; ++i) squares.push_back({i % 2, side});
  return squares;
}

// What counts is the area covered. After two small textures, a square of 100 by 100, or 10,000
// pixels, stays in the run, while one of 400 by 400, or 160,000, starts another, even in plain
// colour. A background of 960 clipped to 20 counts as small. Five textures need a second run
// whatever their size, as one run holds four.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, Batch2DRunsTest,
    testing::Values(
        Arrangement{"small squares of two textures, taking turns", Alternating(300, 20), 1},
        Arrangement{"a background, then a small square of another texture", {{0, 960}, {1, 20}}, 2},
        Arrangement{"a small square, then a large one of another texture", {{0, 20}, {1, 400}}, 2},
        Arrangement{"a dimming cover, then a textured square", {{-1, 960}, {0, 20}}, 2},
        Arrangement{"a background, then more of its own texture and plain colour", {{0, 960}, {0, 20}, {-1, 300}}, 1},
        Arrangement{"a background clipped small, then another texture", {{0, 960, 20}, {1, 20, 20}}, 1},
        Arrangement{"five textures", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, 2},
        Arrangement{"two textures, then a large square of the first", {{0, 20}, {1, 20}, {0, 400}}, 2},
        Arrangement{"two textures, then a large square of plain colour", {{0, 20}, {1, 20}, {-1, 400}}, 2},
        Arrangement{"two textures, then a square of the first too small to part", {{0, 20}, {1, 20}, {0, 100}}, 1}));

TEST(Batch2DTest, QuadsInAnyOrderBindTheirTexturesInTheOrderOfTheirKindsAndEachSamplesItsOwn) {
  // The batch is given bare pointers, so this list has to outlive it.
  const std::vector<TexturePtr> textures{Texture::FromBitmap(Bitmap(1, 1, PixelFormat::Alpha)),
                                         Texture::FromBitmap(Bitmap(3, 1)), Texture::FromFile("unread.png", 2, 2),
                                         Texture::FromBitmap(Bitmap(1, 1))};
  // It must start sorted: next_permutation then passes through all 24 orders before it reports the
  // end.
  std::vector<size_t> order{0, 1, 2, 3};
  do {
    SCOPED_TRACE(testing::PrintToString(order));
    Batch2D batch;
    batch.Begin(glm::ortho(0.f, kTarget.x, 0.f, kTarget.y, -1.f, 1.f), kTarget);
    // Plain colour first and between them, which samples no texture.
    batch.Add({}, MakeQuad({0, 0}, {2, 2}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
    for (const size_t texture : order) {
      batch.Add({textures[texture].get()}, MakeQuad({0, 0}, {2, 2}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
      batch.Add({}, MakeQuad({0, 0}, {2, 2}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
    }
    // Quads this small share one run, so all four textures are bound together.
    ASSERT_EQ(batch.Runs().size(), 1u);
    const Batch2D::Run& run = batch.Runs().front();
    ASSERT_EQ(run.textureCount, 4);
    // Textures stand by kind rather than by arrival, so a quad's slot cannot be told from when its
    // texture was added.
    for (int slot = 1; slot < run.textureCount; ++slot) {
      EXPECT_LE(run.textures[slot - 1]->SamplingKind(), run.textures[slot]->SamplingKind());
    }
    // Each quad has four vertices; the first one's style gives the slot.
    const auto slotOf = [&](size_t quad) { return batch.Vertices()[quad * 4].style[0]; };
    // Even quads are the plain ones and odd ones the textured: quad 5, for example, has the
    // texture order[2].
    for (size_t quad = 0; quad < 1 + 2 * order.size(); ++quad) {
      if (quad % 2 == 0) {
        // Plain colour is marked by the number one past the last slot.
        EXPECT_EQ(slotOf(quad), Batch2D::kTextureSlots);
      } else {
        ASSERT_LT(slotOf(quad), Batch2D::kTextureSlots);
        EXPECT_EQ(run.textures[slotOf(quad)], textures[order[quad / 2]].get());
      }
    }
  } while (std::ranges::next_permutation(order).found);
}

// A page of glyphs starts blank and holds coverage, as a bitmap of coverage does: the card samples both alike.
TEST(Batch2DTest, ABlankPageHasTheKindOfABitmapOfItsFormat) {
  for (const PixelFormat format : {PixelFormat::Alpha, PixelFormat::Rgba}) {
    EXPECT_EQ(Texture::Blank(8, 6, format)->SamplingKind(), Texture::FromBitmap(Bitmap(8, 6, format))->SamplingKind());
  }
  // Without this, a kind that was the same for every texture would pass the checks above.
  EXPECT_NE(Texture::Blank(8, 8, PixelFormat::Alpha)->SamplingKind(),
            Texture::Blank(8, 8, PixelFormat::Rgba)->SamplingKind());
}

// Whatever the order in which a screen's quads bring files' pictures of either shape and pages of glyphs, each run that
// they make is among the combinations drawn ahead.
TEST(Batch2DTest, EveryRunOfPicturesAndGlyphPagesIsAmongTheCombinationsDrawnAhead) {
  const std::vector<TexturePtr> textures{Texture::FromFile("a.png", 6, 6), Texture::FromFile("b.png", 10, 3),
                                         Texture::FromFile("c.png", 4, 4), Texture::FromFile("d.png", 8, 2),
                                         Texture::Blank(8, 8, PixelFormat::Alpha)};
  const std::vector<StateWarmer::Combination> warmed = StateWarmer::Combinations();
  // Each combination is listed once, which also lets the count of 1 below mean simply that it was
  // found.
  for (size_t at = 0; at < warmed.size(); ++at) {
    EXPECT_EQ(std::ranges::count(warmed, warmed[at]), 1) << at;
  }
  // The fixed seed gives the same 50 screens on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    Batch2D batch;
    batch.Begin(glm::ortho(0.f, kTarget.x, 0.f, kTarget.y, -1.f, 1.f), kTarget);
    for (int quad = 0; quad < 12; ++quad) {
      // Twelve draws from five textures repeat some and often bring more than one run can hold, so
      // runs of different sizes and mixtures come up.
      const Texture* texture = textures[random() % textures.size()].get();
      batch.Add({texture}, MakeQuad({0, 0}, {2, 2}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
    }
    for (const Batch2D::Run& run : batch.Runs()) {
      // Only the slots in use are filled in, in the order the batch bound them; the rest keep
      // their initial values.
      StateWarmer::Combination combination{.textureCount = run.textureCount};
      for (int slot = 0; slot < run.textureCount; ++slot) combination.kinds[slot] = run.textures[slot]->SamplingKind();
      EXPECT_EQ(std::ranges::count(warmed, combination), 1) << round;
    }
  }
}

}  // namespace
}  // namespace emberwick::engine
