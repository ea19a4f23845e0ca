#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/base/files.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/display/screen.h"
#include "engine/render/display/window.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/upload_ahead.h"
#include "engine/render/warm_ahead.h"
#include "engine/scene/template.h"
#include "engine/ui/text/glyph_cache.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class Sketch : public Renderer {
 public:
  void Draw(Batch2D& batch, const Camera&) override { draw(batch); }
  std::function<void(Batch2D&)> draw;
};

// The cameras here show one unit in each pixel, with the origin at the bottom left.
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() {
    RegisterRenderComponents(world.Components());
    Screen::SetSize(40, 40);
  }

  static Node* Make(const std::string& text) { return Template::FromText(text)->Instantiate(); }
  static Camera* AddCamera(const std::string& fields = {}) {
    return Make("Eye pos=20,20,-50 +Camera orthographic size=20 " + fields)->GetComponent<Camera>();
  }
  static Sketch* AddSketch(int order, std::function<void(Batch2D&)> draw) {
    Sketch* sketch = Node::Create()->AddComponent<Sketch>();
    sketch->SetSortingOrder(order);
    sketch->draw = std::move(draw);
    return sketch;
  }
  static Sketch* AddSquare(int order, float low, float high, Color color, Paint paint = {}) {
    return AddSketch(order, [=](Batch2D& batch) {
      batch.Add(paint, MakeQuad(Vec2(low), Vec2(high), {0, 1}, {1, 0}, color));
    });
  }
  uint32_t PixelAt(int x, int y) {
    const Bitmap picture = window.Capture();
    const uint8_t* pixel = picture.At(x, picture.height - 1 - y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  Window window{{.offscreen = true}};
};

TEST_F(DrawingTest, QuadsAndOrderedMeshesLieInSortingOrderWithinTheirClips) {
  AddCamera();
  AddSquare(3, 0, 10, Color::Rgb(kRed));
  Make("Box\n  +MeshRenderer order=2\n    box at=10,10,0 size=20 color=#00FF00 glow=1");
  AddSketch(1, [](Batch2D& batch) {
    batch.PushClip({0, 0}, {40, 30});
    batch.PushClip({0, 0}, {25, 40});
    batch.Add({}, MakeQuad({0, 0}, {40, 40}, {}, {}, Color::Rgb(kBlue)));
    batch.PopClip();
    batch.PopClip();
  });
  EXPECT_EQ(PixelAt(5, 5), kRed);
  EXPECT_EQ(PixelAt(15, 15), kGreen);
  EXPECT_EQ(PixelAt(24, 29), kBlue);
  EXPECT_EQ(PixelAt(25, 29), 0);
  EXPECT_EQ(PixelAt(24, 31), 0);  // With smooth edges Mesa lets half of row 30 through.
}

TEST_F(DrawingTest, TexturesAndShadingsShareADrawCallAndLaterWritesShow) {
  AddCamera();
  Bitmap green(1, 1), solid(1, 1, PixelFormat::Alpha);
  green.pixels = {0, 255, 0, 255};
  solid.pixels = {255};
  const TexturePtr picture = Texture::FromBitmap(green), glyphs = Texture::FromBitmap({1, 1, PixelFormat::Alpha});
  AddSquare(0, 0, 20, {}, {picture.get()});
  AddSquare(0, 0, 10, Color::Rgb(kRed), {nullptr, Shading::Additive});
  AddSquare(0, 20, 30, {}, {picture.get(), Shading::Grey});
  AddSquare(0, 30, 40, Color::Rgb(kBlue), {glyphs.get()});
  EXPECT_EQ(PixelAt(5, 5), kRed | kGreen);
  EXPECT_EQ(PixelAt(25, 25), 0x969696);
  EXPECT_EQ(PixelAt(35, 35), 0);
  glyphs->Write(solid, 0, 0);
  EXPECT_EQ(PixelAt(35, 35), kBlue);
  EXPECT_EQ(window.DrawCalls(), 1);
}

// Each quarter of the screen shows 2 x 2 texels of a 4 x 4 page, the top left ones at the top left. Patches that stray
// past the page's edges leave what falls outside.
TEST_F(DrawingTest, ABlankTextureShowsWhatIsWrittenWithinItUntilTheCardLosesIt) {
  AddCamera();
  const TexturePtr page = Texture::Blank(4, 4, PixelFormat::Alpha);
  AddSquare(0, 0, 40, Color::Rgb(kBlue), {page.get()});
  const auto quarters = [&] { return std::array{PixelAt(10, 30), PixelAt(30, 30), PixelAt(10, 10), PixelAt(30, 10)}; };
  EXPECT_EQ(quarters(), (std::array<uint32_t, 4>{0, 0, 0, 0}));
  Bitmap solid(3, 3, PixelFormat::Alpha), wrong(1, 1);
  solid.pixels.assign(9, 255);
  wrong.pixels.assign(4, 255);
  page->Write(solid, -1, -1);
  page->Write(solid, 2, 2);
  page->Write(wrong, 3, 0);  // Not coverage, so not written.
  EXPECT_EQ(quarters(), (std::array<uint32_t, 4>{kBlue, 0, 0, kBlue}));
  EXPECT_FALSE(page->IsLost());

  ForgetGlObjects();  // As when the context goes.
  EXPECT_TRUE(page->IsLost());
  EXPECT_EQ(quarters(), (std::array<uint32_t, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(page->IsLost());
}

// The glyphs live on the card alone, so a page that it lost is begun anew, and a text drawn from it is built again.
TEST_F(DrawingTest, AGlyphPageThatTheCardLostIsBegunAnew) {
  AddCamera();
  GlyphCache cache;
  const GlyphCache::Glyph first = cache.Find(U'A', FontWeight::Regular, 30, 0);
  const TexturePtr page = cache.Page();
  AddSquare(0, 0, 40, {}, {page.get()});
  window.Capture();
  EXPECT_EQ(cache.Page(), page);
  EXPECT_NE(cache.Find(U'B', FontWeight::Regular, 30, 0).uvAtMin, first.uvAtMin);

  ForgetGlObjects();
  EXPECT_NE(cache.Page(), page);
  EXPECT_EQ(cache.Find(U'B', FontWeight::Regular, 30, 0).uvAtMin, first.uvAtMin);
}

// A large quad makes the next texture take a draw call of its own, so that its pixels sample one texture; the order
// stays as it was given.
TEST_F(DrawingTest, ALargeQuadAndThoseAfterItStillLieInTheOrderGiven) {
  Screen::SetSize(400, 400);
  Make("Eye pos=200,200,-50 +Camera orthographic size=200");
  Bitmap greenPixel(1, 1), redPixel(1, 1);
  greenPixel.pixels = {0, 255, 0, 255};
  redPixel.pixels = {255, 0, 0, 255};
  const TexturePtr green = Texture::FromBitmap(greenPixel), red = Texture::FromBitmap(redPixel);
  AddSketch(0, [&](Batch2D& batch) {
    batch.Add({green.get()}, MakeQuad({0, 0}, {400, 400}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
    batch.Add({red.get()}, MakeQuad({10, 10}, {30, 30}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
    batch.Add({green.get()}, MakeQuad({20, 20}, {30, 30}, {0, 0}, {1, 1}, {1, 1, 1, 1}));
    batch.Add({}, MakeQuad({25, 25}, {30, 30}, {}, {}, Color::Rgb(kBlue)));
  });
  EXPECT_EQ(PixelAt(100, 100), kGreen);
  EXPECT_EQ(PixelAt(15, 15), kRed);
  EXPECT_EQ(PixelAt(22, 22), kGreen);
  EXPECT_EQ(PixelAt(27, 27), kBlue);
  EXPECT_EQ(window.DrawCalls(), 2);
}

// Half-transparent red over blue, at full size and shrunk far: the smaller levels, which a file's picture brings from
// its decoding, blend as the picture does. A strip one pixel high has no smaller level, and must not draw black.
// Decoded on the spot and ahead alike.
class PictureFileTest : public DrawingTest, public testing::WithParamInterface<bool> {
 protected:
  PictureFileTest() { Texture::DecodeFilesAhead(GetParam()); }
  ~PictureFileTest() override { Texture::DecodeFilesAhead(false); }

  // Whether the window shows the same to the left of that column as to its right; decoded ahead, within a few frames.
  bool HalvesAlike(int half) {
    const auto alike = [&] {
      const Bitmap shown = window.Capture();
      for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < half; ++x) {
          if (!std::equal(shown.At(x, y), shown.At(x, y) + 4, shown.At(x + half, y))) return false;
        }
      }
      return true;
    };
    bool same = alike();
    for (int frame = 0; GetParam() && !same && frame < 500; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      same = alike();
    }
    return same;
  }
};

TEST_P(PictureFileTest, BlendsAlikeAtEverySizeItIsDrawnAt) {
  const files::TemporaryFolder folder;
  AddCamera("background=#0000FF");
  std::vector<TexturePtr> pictures;
  for (const auto& [width, height] : {std::pair{64, 64}, std::pair{64, 1}}) {
    Bitmap picture(width, height);
    for (size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) picture.pixels[pixel] = 255;
    for (size_t pixel = 3; pixel < picture.pixels.size(); pixel += 4) picture.pixels[pixel] = 128;
    const auto file = folder.Path() / fmt::format("{}x{}.png", width, height);
    ASSERT_TRUE(SavePng(picture, file));
    pictures.push_back(Texture::FromFile(file, width, height));
  }
  AddSquare(0, 0, 20, {}, {pictures[0].get()});
  AddSquare(0, 30, 32, {}, {pictures[0].get()});
  AddSquare(0, 20, 22, {}, {pictures[1].get()});
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{31, 31}, std::pair{21, 21}}) {
    SCOPED_TRACE(fmt::format("at {},{}", x, y));
    const uint32_t pixel = PixelAt(x, y);
    EXPECT_NEAR(pixel >> 16, 128, 3);
    EXPECT_EQ(pixel >> 8 & 0xFF, 0u);
    EXPECT_NEAR(pixel & 0xFF, 127, 3);
  }
}

// A sprite that is white throughout, its padding too, drawn as plain colour shows as its texture sampled does, drawn
// large or small; drawn so small that a lower level would mix in its neighbours, it keeps sampling its texture.
TEST_P(PictureFileTest, APlainSpriteShowsAsItsPictureSampledAtEverySize) {
  const files::TemporaryFolder folder;
  AddCamera("background=#0000FF");
  // Red around a white square of 16 texels, whose middle 8 are the sprite.
  Bitmap page(64, 64);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool white = x >= 24 && x < 40 && y >= 24 && y < 40;
      uint8_t* pixel = page.At(x, y);
      pixel[0] = pixel[3] = 255;
      pixel[1] = pixel[2] = white ? 255 : 0;
    }
  }
  const auto file = folder.Path() / "page.png";
  ASSERT_TRUE(SavePng(page, file));
  const TexturePtr picture = Texture::FromFile(file, 64, 64);
  const Vec2 uvLow(28 / 64.f), uvHigh(36 / 64.f);
  const Color color{0.2f, 0.6f, 0.4f, 0.5f};
  // Twelve pixels, two, and one: 8 texels for one pixel is past what keeps the sprite's neighbours out.
  const std::array<std::pair<float, float>, 3> spans{{{2, 14}, {15, 17}, {18, 19}}};
  for (const bool plain : {false, true}) {
    AddSketch(0, [&, plain](Batch2D& batch) {
      const float left = plain ? 20 : 0;
      for (const auto& [low, high] : spans) {
        batch.Add({picture.get(), Shading::Picture, plain},
                  MakeQuad({left + low, low}, {left + high, high}, uvLow, uvHigh, color));
      }
    });
  }
  EXPECT_TRUE(HalvesAlike(20));

  Batch2D batch;
  batch.Begin(glm::ortho(0.f, 40.f, 0.f, 40.f, -1.f, 1.f), {40, 40});
  for (const auto& [low, high] : spans) {
    batch.Add({picture.get(), Shading::Picture, true}, MakeQuad(Vec2(low), Vec2(high), uvLow, uvHigh, color));
  }
  const auto slotOf = [&](size_t quad) { return batch.Vertices()[quad * 4].style[0]; };
  EXPECT_EQ(slotOf(0), Batch2D::kTextureSlots);
  EXPECT_EQ(slotOf(1), Batch2D::kTextureSlots);
  EXPECT_LT(slotOf(2), Batch2D::kTextureSlots);
}

// Red and green pixel by pixel, and blue in every other pair of columns: a dark yellow with blue stripes at the half
// level, and a smaller level shows no stripes.
Bitmap Checks(int side) {
  Bitmap checks(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* pixel = checks.At(x, y);
      pixel[(x + y) % 2] = 255;
      pixel[2] = x / 2 % 2 == 0 ? 255 : 0;
      pixel[3] = 255;
    }
  }
  return checks;
}

// A picture keeps its full-size level only once it is drawn large enough to sample it: wherever it is, even turned or
// only slightly larger than its half level, it then shows as a picture made from a bitmap, which has one level alone.
// Drawn at half size it shows its half level. Drawn first at half size, and only later larger, it comes sharp too;
// decoded ahead, within a few frames.
TEST_P(PictureFileTest, ShowsItsFullSizeWhereverItIsDrawnLargerThanItsHalfLevel) {
  constexpr int kSide = 16;
  const files::TemporaryFolder folder;
  const auto file = folder.Path() / "checks.png";
  ASSERT_TRUE(SavePng(Checks(kSide), file));
  const TexturePtr whole = Texture::FromBitmap(Checks(kSide)), half = Texture::FromBitmap(Checks(kSide).Shrunk(2));
  Screen::SetSize(80, 80);
  Make("Eye pos=40,40,-50 +Camera orthographic size=40");

  struct Case {
    float side;
    float turn;  // In degrees.
    const Texture* alike;
  };
  const Case cases[] = {{8, 0, half.get()}, {16, 0, whole.get()}, {10, 0, whole.get()}, {12, 30, whole.get()}};
  std::vector<TexturePtr> pictures;
  for (size_t row = 0; row < std::size(cases); ++row) pictures.push_back(Texture::FromFile(file, kSide, kSide));
  // Drawn at half size first, the last picture reaches the card without its full-size level.
  bool small = true;
  AddSketch(0, [&](Batch2D& batch) {
    if (small) batch.Add({pictures.back().get()}, MakeQuad({4, 4}, {12, 12}, {0, 1}, {1, 0}, Color::Rgb(0xFFFFFF)));
  });
  window.Present();
  small = false;

  // Each picture to the left, and its like to the right, in the same place within its half.
  for (size_t row = 0; row < std::size(cases); ++row) {
    const auto [side, turn, alike] = cases[row];
    const Vec2 right = side / 2 * Vec2(std::cos(glm::radians(turn)), std::sin(glm::radians(turn)));
    const Vec2 up(-right.y, right.x);
    const auto quad = [=](Vec2 centre) {
      const Color white = Color::Rgb(0xFFFFFF);
      return Quad{{{Vec3(centre - right - up, 0), {0, 1}, white},
                   {Vec3(centre - right + up, 0), {0, 0}, white},
                   {Vec3(centre + right + up, 0), {1, 0}, white},
                   {Vec3(centre + right - up, 0), {1, 1}, white}}};
    };
    const Vec2 centre(20, 10 + 20.f * static_cast<float>(row));
    AddSketch(0, [=, picture = pictures[row].get()](Batch2D& batch) {
      batch.Add({picture}, quad(centre));
      batch.Add({alike}, quad(centre + Vec2(40, 0)));
    });
  }
  EXPECT_TRUE(HalvesAlike(40));
}

// A texture's own bias moves the level that a size of drawing samples, and what the card is given with it: drawn at
// half size with a bias of -1, a picture shows its full size; left at 0 beside it, its half level.
TEST_P(PictureFileTest, ABiasBelowZeroKeepsThePictureSharpWhereItIsDrawnSmall) {
  constexpr int kSide = 16;
  const files::TemporaryFolder folder;
  const auto file = folder.Path() / "sharp.png";
  ASSERT_TRUE(SavePng(Checks(kSide), file));
  const TexturePtr whole = Texture::FromBitmap(Checks(kSide)), half = Texture::FromBitmap(Checks(kSide).Shrunk(2));
  Screen::SetSize(40, 40);
  Make("Eye pos=20,20,-50 +Camera orthographic size=20");
  const TexturePtr sharp = Texture::FromFile(file, kSide, kSide), plain = Texture::FromFile(file, kSide, kSide);
  sharp->SetMipMapBias(-1);
  const Color white = Color::Rgb(0xFFFFFF);
  AddSketch(0, [&](Batch2D& batch) {
    batch.Add({sharp.get()}, MakeQuad({2, 2}, {10, 10}, {0, 1}, {1, 0}, white));
    batch.Add({whole.get()}, MakeQuad({22, 2}, {30, 10}, {0, 1}, {1, 0}, white));
    batch.Add({plain.get()}, MakeQuad({2, 22}, {10, 30}, {0, 1}, {1, 0}, white));
    batch.Add({half.get()}, MakeQuad({22, 22}, {30, 30}, {0, 1}, {1, 0}, white));
  });
  EXPECT_TRUE(HalvesAlike(20));
  EXPECT_FALSE(sharp->WantsDrawnSize());
  EXPECT_TRUE(plain->WantsDrawnSize());
}

// An opaque picture over all of an overlay's screen, larger than the screen as a page's backdrop is: drawn between its
// full size and its half level, it reaches the card at its half level when decoded ahead, and its full size follows a
// few frames later. From the frame after it first reaches the card, the world beneath it is never drawn: while the
// half level stands in, as the full size comes, and once it is there.
TEST_P(PictureFileTest, ABackdropLargerThanTheScreenHidesTheWorldInEveryFrame) {
  constexpr int kSide = 64;
  Bitmap picture(kSide, kSide);
  for (size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4)
    picture.pixels[pixel] = picture.pixels[pixel + 3] = 255;
  const files::TemporaryFolder folder;
  const auto file = folder.Path() / "backdrop.png";
  ASSERT_TRUE(SavePng(picture, file));
  const TexturePtr backdrop = Texture::FromFile(file, kSide, kSide);
  AddCamera("layers=Default");
  AddCamera("layers=UI overlay depth=1");
  Make("Box pos=20,20,0\n  +MeshRenderer\n    box size=40 glow=1");
  AddSketch(0,
            [&](Batch2D& batch) {
              batch.Add({backdrop.get()}, MakeQuad({0, 0}, {40, 40}, {0, 1}, {1, 0}, Color::Rgb(0xFFFFFF)));
            })
      ->GetNode()
      ->SetLayer(kUILayer);

  window.Capture();
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(fmt::format("frame {}", frame));
    EXPECT_EQ(PixelAt(2, 2), kRed);
    EXPECT_EQ(window.DrawCalls(), 1);
    if (GetParam()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

INSTANTIATE_TEST_SUITE_P(OnTheSpotAndAhead, PictureFileTest, testing::Bool());

// A picture decoded on the spot to be drawn at full size reaches the card a band of rows at a time as it is read, each
// smaller level made of the rows of the one above as they come: taller than a few bands and of odd sides, with
// translucent pixels, it shows at every level as the same picture made from a bitmap, shrunk as often.
TEST_F(DrawingTest, APictureReadABandAtATimeShowsAsItsBitmapDoes) {
  constexpr int kWidth = 39, kHeight = 151;
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* pixel = picture.At(x, y);
      pixel[0] = static_cast<uint8_t>(x * 6), pixel[1] = static_cast<uint8_t>(y), pixel[2] = 200;
      pixel[3] = static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : 90 + x);
    }
  }
  const files::TemporaryFolder folder;
  const auto file = folder.Path() / "tall.png";
  ASSERT_TRUE(SavePng(picture, file));
  const TexturePtr read = Texture::FromFile(file, kWidth, kHeight);
  Screen::SetSize(2 * kWidth, kHeight);
  Make(fmt::format("Eye pos={},{},-50 +Camera orthographic size={} background=#204060", kWidth, kHeight / 2.f,
                   kHeight / 2.f));
  // Drawn at full size first, it comes to the card whole.
  Bitmap shrunk = picture;
  TexturePtr made = Texture::FromBitmap(picture);
  AddSketch(0, [&](Batch2D& batch) {
    const Color white = Color::Rgb(0xFFFFFF);
    const Vec2 size(shrunk.width, shrunk.height);
    batch.Add({read.get()}, MakeQuad({0, 0}, size, {0, 1}, {1, 0}, white));
    batch.Add({made.get()}, MakeQuad({kWidth, 0}, Vec2(kWidth, 0) + size, {0, 1}, {1, 0}, white));
  });
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    if (level > 0) {
      shrunk = shrunk.Shrunk(2);
      made = Texture::FromBitmap(shrunk);
    }
    const Bitmap shown = window.Capture();
    int unlike = 0;
    for (int y = kHeight - shrunk.height; y < kHeight; ++y) {
      for (int x = 0; x < shrunk.width; ++x) {
        unlike += !std::equal(shown.At(x, y), shown.At(x, y) + 4, shown.At(x + kWidth, y));
      }
    }
    EXPECT_EQ(unlike, 0);
  }
}

// A large picture asked for ahead reaches the card a band of rows each frame. Drawn before all bands are there, it
// shows whole: its last rows at full size, and every level when shrunk.
TEST_F(DrawingTest, APictureDrawnWhileOnItsWayShowsWhole) {
  const files::TemporaryFolder folder;
  constexpr int kSide = 1024;
  Bitmap picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      uint8_t* pixel = picture.At(x, y);
      pixel[y < kSide / 2 ? 0 : 1] = 255;
      pixel[3] = 255;
    }
  }
  const auto file = folder.Path() / "large.png";
  ASSERT_TRUE(SavePng(picture, file));
  const TexturePtr texture = Texture::FromFile(file, kSide, kSide);
  Texture::UploadSoon(texture);
  window.Present();

  AddCamera();
  // Bottom left, shrunk: the whole picture, its top half red. Right, at full size: a corner of its top and its bottom.
  AddSquare(0, 0, 20, {}, {texture.get()});
  AddSketch(0, [&](Batch2D& batch) {
    constexpr float kCorner = 8.f / kSide;
    batch.Add({texture.get()}, MakeQuad({20, 0}, {40, 20}, {0, 1}, {kCorner, 1 - kCorner}, Color::Rgb(0xFFFFFF)));
    batch.Add({texture.get()}, MakeQuad({20, 20}, {40, 40}, {0, kCorner}, {kCorner, 0}, Color::Rgb(0xFFFFFF)));
  });
  EXPECT_EQ(PixelAt(10, 15), kRed);
  EXPECT_EQ(PixelAt(10, 5), kGreen);
  EXPECT_EQ(PixelAt(30, 10), kGreen);
  EXPECT_EQ(PixelAt(30, 30), kRed);
}

// What a screen asked for ahead and withdrew stays off the card, unless another ask of it stands; asked again, it goes.
// One already on its way when withdrawn finishes, and lets its rows go.
TEST_F(DrawingTest, AWithdrawnAskLeavesAPictureOffTheCardUnlessAnotherStands) {
  const files::TemporaryFolder folder;
  const auto pictureFile = [&](const char* name, int width, int height) {
    const auto file = folder.Path() / name;
    Bitmap picture(width, height);
    for (size_t pixel = 3; pixel < picture.pixels.size(); pixel += 4) picture.pixels[pixel] = 255;
    EXPECT_TRUE(SavePng(picture, file));
    return Texture::FromFile(file, width, height);
  };
  const TexturePtr once = pictureFile("once.png", 64, 64), twice = pictureFile("twice.png", 64, 64);
  // Its half level alone takes a frame's share.
  const TexturePtr large = pictureFile("large.png", 4096, 512);
  const auto onCard = [](const TexturePtr& texture) { return GpuTexture::SettledContent(*texture).has_value(); };

  Texture::UploadSoon(large);
  window.Present();
  ASSERT_FALSE(onCard(large)) << "on its way";
  Texture::UploadSoon(once);
  Texture::UploadSoon(twice);
  Texture::UploadSoon(twice);
  for (const TexturePtr& texture : {large, once, twice}) WithdrawUpload(texture);
  for (int frame = 0; frame < 5; ++frame) window.Present();
  EXPECT_TRUE(onCard(large));
  EXPECT_FALSE(onCard(once));
  EXPECT_TRUE(onCard(twice));

  Texture::UploadSoon(once);
  window.Present();
  EXPECT_TRUE(onCard(once));
}

// A white box fills the screen behind a page drawn by an overlay, with a small blue square over the page. Where the
// page hides all of the screen, nothing beneath it is drawn, and the picture is the page's alone.
struct Page {
  const char* what;
  enum class Paint : uint8_t { Plain, OpaquePicture, OpaqueCorner, EdgedPicture } paint;
  float low = 0, high = 40;
  Color color{0.2f, 0.4f, 0.6f, 1};
  Shading shading = Shading::Picture;
  bool clipped = false;
  bool hides;
};

void PrintTo(const Page& page, std::ostream* out) { *out << page.what; }

class HiddenDrawingTest : public DrawingTest, public testing::WithParamInterface<Page> {};

// 16 x 16: opaque red, or with a clear edge round a red middle; or opaque green in the top left 8 x 8, the rest clear.
Bitmap PagePicture(Page::Paint paint) {
  Bitmap picture(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint8_t* pixel = picture.At(x, y);
      const bool corner = x < 8 && y < 8, edge = x == 0 || y == 0 || x == 15 || y == 15;
      if (paint == Page::Paint::OpaqueCorner ? corner : paint == Page::Paint::OpaquePicture || !edge) {
        pixel[paint == Page::Paint::OpaqueCorner ? 1 : 0] = 255;
        pixel[3] = 255;
      }
    }
  }
  return picture;
}

TEST_P(HiddenDrawingTest, WhatAnOpaquePageHidesIsNotDrawn) {
  const Page& page = GetParam();
  const files::TemporaryFolder folder;
  const auto file = folder.Path() / "page.png";
  ASSERT_TRUE(SavePng(PagePicture(page.paint), file));
  const TexturePtr picture = Texture::FromFile(file, 16, 16);
  AddCamera("layers=Default");
  AddCamera("layers=UI overlay depth=1");
  Make("Box pos=20,20,0\n  +MeshRenderer\n    box size=40 glow=1");
  AddSketch(0,
            [&](Batch2D& batch) {
              if (page.clipped) batch.PushClip({0, 0}, {40, 39});
              const Texture* texture = page.paint == Page::Paint::Plain ? nullptr : picture.get();
              // The corner's middle, magnified, samples only its largest level.
              const auto [uvLow, uvHigh] = page.paint == Page::Paint::OpaqueCorner
                                               ? std::pair(Vec2(0.1f, 0.4f), Vec2(0.4f, 0.1f))
                                               : std::pair(Vec2(0, 1), Vec2(1, 0));
              batch.Add({texture, page.shading}, MakeQuad(Vec2(page.low), Vec2(page.high), uvLow, uvHigh, page.color));
              if (page.clipped) batch.PopClip();
              batch.Add({}, MakeQuad({18, 18}, {22, 22}, {}, {}, Color::Rgb(kBlue)));
            })
      ->GetNode()
      ->SetLayer(kUILayer);

  // Its picture first reaches the card, before anyone can tell what it hides.
  window.Capture();
  const Bitmap shown = window.Capture();
  const auto pixelAt = [&](int x, int y) {
    const uint8_t* pixel = shown.At(x, shown.height - 1 - y);
    return uint32_t{pixel[0]} << 16 | pixel[1] << 8 | pixel[2];
  };
  // The page's quads take one draw call, or two when the page has a clip of its own; the world's box one more.
  EXPECT_EQ(window.DrawCalls(), (page.clipped ? 2 : 1) + (page.hides ? 0 : 1)) << page.what;
  EXPECT_EQ(pixelAt(20, 20), kBlue) << page.what;
  if (page.hides && page.paint == Page::Paint::Plain) EXPECT_EQ(pixelAt(2, 2), 0x336699u) << page.what;
  if (page.hides && page.paint == Page::Paint::OpaquePicture) EXPECT_EQ(pixelAt(2, 2), kRed) << page.what;
  if (page.hides && page.paint == Page::Paint::OpaqueCorner) EXPECT_EQ(pixelAt(2, 2), kGreen) << page.what;
}

// A frame in which a page over the world hides all of it draws no mesh and keeps no depth; once the page goes, the
// nearer of two boxes still hides the other, whichever of them is drawn first.
TEST_F(DrawingTest, MeshesAfterAFrameOfQuadsAloneStillHideWhatLiesBehindThem) {
  AddCamera("layers=Default");
  AddCamera("layers=UI overlay depth=1");
  Node* page = AddSquare(0, 0, 40, Color::Rgb(kGreen))->GetNode();
  page->SetLayer(kUILayer);
  for (const bool nearFirst : {true, false}) {
    const char* near = "Near pos=20,20,-10\n  +MeshRenderer\n    box size=10 color=#FF0000 glow=1";
    const char* far = "Far pos=20,20,10\n  +MeshRenderer\n    box size=10 color=#0000FF glow=1";
    Node* first = Make(nearFirst ? near : far);
    Node* second = Make(nearFirst ? far : near);
    page->SetActive(true);
    EXPECT_EQ(PixelAt(20, 20), kGreen);
    page->SetActive(false);
    EXPECT_EQ(PixelAt(20, 20), kRed) << (nearFirst ? "the near box first" : "the far box first");
    first->Destroy();
    second->Destroy();
    world.StepFrames();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HiddenDrawingTest,
    testing::Values(
        Page{.what = "plain colour over all", .paint = Page::Paint::Plain, .hides = true},
        Page{.what = "plain colour far past the edges",
             .paint = Page::Paint::Plain,
             .low = -100,
             .high = 400,
             .hides = true},
        Page{.what = "greyed", .paint = Page::Paint::Plain, .shading = Shading::Grey, .hides = true},
        Page{.what = "a picture opaque throughout",
             .paint = Page::Paint::OpaquePicture,
             .color = {1, 1, 1, 1},
             .hides = true},
        Page{.what = "the opaque corner of a picture, magnified",
             .paint = Page::Paint::OpaqueCorner,
             .color = {1, 1, 1, 1},
             .hides = true},
        Page{.what = "all of a picture with a clear edge",
             .paint = Page::Paint::EdgedPicture,
             .color = {1, 1, 1, 1},
             .hides = false},
        Page{.what = "one pixel short of an edge", .paint = Page::Paint::Plain, .high = 39, .hides = false},
        Page{.what = "nearly opaque", .paint = Page::Paint::Plain, .color = {0.2f, 0.4f, 0.6f, 0.99f}, .hides = false},
        Page{.what = "added light", .paint = Page::Paint::Plain, .shading = Shading::Additive, .hides = false},
        Page{.what = "clipped short of the top", .paint = Page::Paint::Plain, .clipped = true, .hides = false}),
    [](const testing::TestParamInfo<Page>& info) { return std::to_string(info.index); });

// A translucent ground over all, and in a run of their own a small translucent square, a large page that may be opaque
// and a white square half over it. An opaque page takes a draw call of its own, unblended, between the squares' calls,
// and each pixel comes out as blending gives it: the page's middle shows under the white square, the ground through a
// clear edge.
TEST_F(DrawingTest, ALargeOpaqueQuadDrawnAloneKeepsEveryPixelAsBlended) {
  Screen::SetSize(320, 320);
  struct Case {
    const char* what;
    Page::Paint paint;
    Color color;
    bool alone;
    uint32_t middle;  // Under the white square.
  };
  const Case cases[] = {
      {"an opaque picture", Page::Paint::OpaquePicture, {1, 1, 1, 1}, true, 0xFF8080},
      {"a picture with a clear edge", Page::Paint::EdgedPicture, {1, 1, 1, 1}, false, 0xFF8080},
      {"plain colour", Page::Paint::Plain, {0.2f, 0.4f, 0.6f, 1}, true, 0x99B3CC},
      {"nearly opaque colour", Page::Paint::Plain, {0.2f, 0.4f, 0.6f, 0.99f}, false, 0},
  };
  const files::TemporaryFolder folder;
  Make("Eye pos=160,160,-50 +Camera orthographic size=160");
  const Case* now = nullptr;
  std::array<TexturePtr, 2> pictures;
  AddSketch(0, [&](Batch2D& batch) {
    const Texture* picture = pictures[now->paint == Page::Paint::EdgedPicture].get();
    batch.Add({}, MakeQuad({0, 0}, {320, 320}, {}, {}, {0, 0, 1, 0.5f}));
    batch.Add({picture}, MakeQuad({150, 150}, {170, 170}, {0, 1}, {1, 0}, {0, 1, 0, 0.5f}));
    batch.Add({now->paint == Page::Paint::Plain ? nullptr : picture},
              MakeQuad({10, 10}, {310, 310}, {0, 1}, {1, 0}, now->color));
    batch.Add({}, MakeQuad({140, 140}, {180, 180}, {}, {}, {1, 1, 1, 0.5f}));
  });
  for (const Page::Paint paint : {Page::Paint::OpaquePicture, Page::Paint::EdgedPicture}) {
    const auto file = folder.Path() / fmt::format("page{}.png", static_cast<int>(paint));
    ASSERT_TRUE(SavePng(PagePicture(paint), file));
    pictures[paint == Page::Paint::EdgedPicture] = Texture::FromFile(file, 16, 16);
  }

  const auto near = [](uint32_t a, uint32_t b) {
    for (const int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
    }
    return true;
  };
  // The pictures first reach the card, before anyone can tell that they are opaque.
  for (const Case& each : cases) now = &each, window.Capture();
  for (const Case& each : cases) {
    now = &each;
    const uint32_t ground = PixelAt(5, 5);
    // The ground takes a draw call of its own, as sampling the picture over all of it would cost more than one.
    EXPECT_EQ(window.DrawCalls(), each.alone ? 4 : 2) << each.what;
    EXPECT_EQ(ground, 0x000080u) << each.what;
    if (each.middle) EXPECT_PRED2(near, PixelAt(160, 160), each.middle) << each.what;
    if (each.paint == Page::Paint::OpaquePicture) EXPECT_EQ(PixelAt(12, 160), kRed) << each.what;
    if (each.paint == Page::Paint::EdgedPicture) EXPECT_EQ(PixelAt(12, 160), ground) << each.what;
  }
}

// Scenery that a camera draws first, on a picture without smooth edges, is kept and copied for as long as nothing that
// it shows changes. A wide lit box fills the view, with a small box before it and a lantern to one side. After each
// change, the frame and those after it look as a fresh window draws them.
struct SceneryChange {
  const char* what;
  std::function<void(World&)> make;
  bool redraws;  // The scenery is drawn anew in the frame after the change.
};

void PrintTo(const SceneryChange& change, std::ostream* out) { *out << change.what; }

// A window that a test can close and open again, to see what a fresh one draws.
template <class Change>
class KeptDrawingTest : public WorldTest, public testing::WithParamInterface<Change> {
 protected:
  KeptDrawingTest() {
    RegisterRenderComponents(world.Components());
    Screen::SetSize(40, 40);
  }

  std::optional<Window> window{std::in_place, WindowOptions{.offscreen = true}};
};

using KeptSceneryTest = KeptDrawingTest<SceneryChange>;

Node* Named(const World& world, std::string_view name) {
  const std::vector<Node*> roots = world.Roots();
  return *std::ranges::find(roots, name, &Node::Name);
}

TEST_P(KeptSceneryTest, LooksAsDrawnAfreshWhateverChanges) {
  const SceneryChange& change = GetParam();
  Template::FromText("Eye pos=20,20,-50 +Camera orthographic size=20")->Instantiate();
  Template::FromText("Scenery pos=20,20,0\n  +MeshRenderer\n    box size=40 color=#D8C8A0")->Instantiate();
  Template::FromText("Figure pos=12,12,-25\n  +MeshRenderer\n    box size=4 color=#FF0000")->Instantiate();
  Template::FromText("Lantern pos=30,30,-22\n  +MeshRenderer\n    box size=1 glow=1\n    lamp range=40")->Instantiate();
  // The first frame draws the scenery, the second keeps it, and the third copies it.
  for (int frame = 0; frame < 3; ++frame) window->Present();
  const int copyingCalls = window->DrawCalls();

  change.make(world);
  const Bitmap changed = window->CapturePresented();
  const int changedCalls = window->DrawCalls();
  window->Present();
  const Bitmap later = window->CapturePresented();
  const int laterCalls = window->DrawCalls();

  window.reset();
  window.emplace(WindowOptions{.offscreen = true});
  const Bitmap fresh = window->CapturePresented();
  const int drawingCalls = window->DrawCalls();
  EXPECT_TRUE(changed.pixels == fresh.pixels) << "in the frame after the change";
  EXPECT_TRUE(later.pixels == fresh.pixels) << "two frames after the change";
  EXPECT_EQ(copyingCalls, drawingCalls - 1);
  EXPECT_EQ(changedCalls, change.redraws ? drawingCalls : drawingCalls - 1);
  EXPECT_EQ(laterCalls, drawingCalls - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptSceneryTest,
    testing::Values(SceneryChange{"nothing", [](World&) {}, false},
                    SceneryChange{"the figure before it moves",
                                  [](World& world) {
                                    Named(world, "Figure")->SetPosition({26, 14, -25});
                                  },
                                  false},
                    SceneryChange{
                        "the scenery is tinted",
                        [](World& world) {
                          Named(world, "Scenery")->GetComponent<MeshRenderer>()->SetTint(Color::Rgb(0x80FF80));
                        },
                        true},
                    SceneryChange{"the lamp moves",
                                  [](World& world) {
                                    Named(world, "Lantern")->SetPosition({10, 30, -22});
                                  },
                                  true},
                    SceneryChange{"the camera moves",
                                  [](World& world) {
                                    Named(world, "Eye")->SetPosition({23, 20, -50});
                                  },
                                  true},
                    SceneryChange{"the screen grows", [](World&) { Screen::SetSize(48, 40); }, true}),
    [](const testing::TestParamInfo<SceneryChange>& info) { return std::to_string(info.index); });

// Scenery narrower than the view, before a tinted ground: the frames that draw it, keep it and copy it clear the
// ground and the depth alike, and a figure behind the scenery stays hidden by it.
TEST_F(KeptSceneryTest, ShowsTheGroundAroundItInEveryFrame) {
  Template::FromText("Eye pos=20,20,-50 +Camera orthographic size=20 background=#1B1830")->Instantiate();
  Template::FromText("Scenery pos=20,20,0\n  +MeshRenderer\n    box size=24 color=#D8C8A0")->Instantiate();
  Template::FromText("Behind pos=20,20,20\n  +MeshRenderer\n    box size=8 color=#FF0000")->Instantiate();
  std::vector<Bitmap> frames;
  for (int frame = 0; frame < 4; ++frame) frames.push_back(window->CapturePresented());
  window.reset();
  window.emplace(WindowOptions{.offscreen = true});
  const Bitmap fresh = window->CapturePresented();
  const auto pixelAt = [&](int x, int y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, &fresh.pixels[(static_cast<size_t>(y) * fresh.width + x) * 4], sizeof(pixel));
    return pixel;
  };
  EXPECT_EQ(pixelAt(1, 1), 0xFF30181Bu);
  EXPECT_EQ(pixelAt(20, 20), pixelAt(10, 10));
  EXPECT_NE(pixelAt(10, 10), pixelAt(1, 1));
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    EXPECT_TRUE(frames[frame].pixels == fresh.pixels) << "frame " << frame;
  }
}

// Quads alone over two frames that show the same, so that the second draws nothing anew; then one thing changes, and
// the next frame looks as a fresh window draws it, whether it draws all anew or only the parts that changed. A page of
// 16 rows shows its top quarter on one square and its bottom quarter on another, which a blue square overlaps, a row of
// small squares stands above them, as the glyphs of a line of text do, a small square stands in the far corner, and a
// clipped square over the second mark. Over a world, the quads are a page that an opaque ground hides it with, and a
// box moves in the world beneath.
struct QuadsScene {
  Bitmap page{4, 16};
  TexturePtr picture;
  Color tint = Color::Rgb(0xFFFFFF);
  Vec2 low{2, 2};
  int marks = 2;
  Color cornerTint = Color::Rgb(0x43B7F0);
  bool ground = true;
};

struct QuadsChange {
  const char* what;
  std::function<void(World&, QuadsScene&)> make;
};

void PrintTo(const QuadsChange& change, std::ostream* out) { *out << change.what; }

// A change, and whether the quads lie over a world.
using KeptQuadsTest = KeptDrawingTest<std::tuple<QuadsChange, bool>>;

void WriteRed(QuadsScene& scene, int row) {
  Bitmap red(1, 1);
  red.pixels = {255, 0, 0, 255};
  scene.picture->Write(red, 1, row);
}

TEST_P(KeptQuadsTest, LooksAsDrawnAfreshWhateverChanges) {
  QuadsScene scene;
  for (size_t pixel = 0; pixel < scene.page.pixels.size(); pixel += 4) {
    scene.page.pixels[pixel + 1] = static_cast<uint8_t>(pixel * 4);
    scene.page.pixels[pixel + 3] = 255;
  }
  scene.picture = Texture::FromBitmap(scene.page);
  const auto& [change, overWorld] = GetParam();
  std::string eye = "Eye pos=20,20,-50 +Camera orthographic size=20 background=#1B1830";
  if (overWorld) {
    Template::FromText("World pos=20,20,-50 +Camera orthographic size=20 layers=Default")->Instantiate();
    Template::FromText("Box pos=20,20,0\n  +MeshRenderer\n    box size=10 color=#FF8A2B glow=1")->Instantiate();
    eye += " layers=UI overlay depth=1";
  }
  Template::FromText(eye)->Instantiate();
  Sketch* sketch = Node::Create("Sketch")->AddComponent<Sketch>();
  if (overWorld) sketch->GetNode()->SetLayer(kUILayer);
  sketch->draw = [&](Batch2D& batch) {
    const Color white = Color::Rgb(0xFFFFFF);
    if (overWorld && scene.ground) batch.Add({}, MakeQuad({0, 0}, {40, 40}, {}, {}, Color::Rgb(0x2C2850)));
    batch.Add({scene.picture.get()}, MakeQuad(scene.low, scene.low + 12.f, {0, 0.25f}, {1, 0}, white));
    batch.Add({scene.picture.get()}, MakeQuad({20, 4}, {36, 20}, {0, 1}, {1, 0.75f}, scene.tint));
    batch.Add({}, MakeQuad({24, 12}, {36, 24}, {}, {}, Color::Rgb(kBlue)));
    for (int mark = 0; mark < scene.marks; ++mark) {
      const Vec2 at(4.f + 5.f * static_cast<float>(mark), 30);
      batch.Add({scene.picture.get()}, MakeQuad(at, at + 4.f, {0, 0.5f}, {1, 0.375f}, white));
    }
    batch.Add({}, MakeQuad({34, 34}, {38, 38}, {}, {}, scene.cornerTint));
    // In a clip over the second mark, and so in a draw call of its own, which a part elsewhere leaves out.
    batch.PushClip({10, 28}, {20, 40});
    batch.Add({}, MakeQuad({11, 32}, {15, 36}, {}, {}, Color::Rgb(kRed)));
    batch.PopClip();
  };
  window->Present();
  window->Present();
  const int calls = window->DrawCalls();

  change.make(world, scene);
  if (overWorld) Named(world, "Box")->SetPosition({22, 20, 0});
  const Bitmap changed = window->CapturePresented();
  const Bitmap later = window->CapturePresented();
  const int laterCalls = window->DrawCalls();

  window.reset();
  window.emplace(WindowOptions{.offscreen = true});
  const Bitmap fresh = window->CapturePresented();
  EXPECT_TRUE(changed.pixels == fresh.pixels) << "in the frame after the change";
  EXPECT_TRUE(later.pixels == fresh.pixels) << "in the frame that repeats it";
  // A frame drawn in part, or not at all, tells the draw calls of the picture that it shows, those it leaves out too;
  // the hidden world takes none.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(laterCalls, window->DrawCalls());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptQuadsTest,
    testing::Combine(testing::Values(
        QuadsChange{"nothing", [](World&, QuadsScene&) {}},
        QuadsChange{"a quad beneath another is tinted",
                    [](World&, QuadsScene& scene) { scene.tint = Color::Rgb(kRed); }},
        QuadsChange{"a quad moves",
                    [](World&, QuadsScene& scene) {
                      scene.low = {3, 2};
                    }},
        QuadsChange{"a quad is added", [](World&, QuadsScene& scene) { ++scene.marks; }},
        QuadsChange{"a quad goes", [](World&, QuadsScene& scene) { --scene.marks; }},
        QuadsChange{"quads far apart change",
                    [](World&, QuadsScene& scene) {
                      scene.low = {3, 2};
                      scene.cornerTint = Color::Rgb(kRed);
                    }},
        QuadsChange{"the ground over the world goes", [](World&, QuadsScene& scene) { scene.ground = false; }},
        QuadsChange{"rows that a quad shows are written", [](World&, QuadsScene& scene) { WriteRed(scene, 14); }},
        QuadsChange{"rows that the small quads show are written",
                    [](World&, QuadsScene& scene) { WriteRed(scene, 7); }},
        QuadsChange{"rows that no quad shows are written", [](World&, QuadsScene& scene) { WriteRed(scene, 10); }},
        // Made at once after the old one goes, the new texture is likely to stand where the old one stood.
        QuadsChange{"another texture takes the place of one freed",
                    [](World&, QuadsScene& scene) {
                      Bitmap red(4, 16);
                      for (size_t pixel = 0; pixel < red.pixels.size(); pixel += 4) red.pixels[pixel] = 255;
                      for (size_t pixel = 3; pixel < red.pixels.size(); pixel += 4) red.pixels[pixel] = 255;
                      scene.picture.reset();
                      scene.picture = Texture::FromBitmap(red);
                    }},
        QuadsChange{"the camera's background changes",
                    [](World& world, QuadsScene&) {
                      Named(world, "Eye")->GetComponent<Camera>()->SetBackground(Color::Rgb(0x204060));
                    }},
        QuadsChange{"the camera moves",
                    [](World& world, QuadsScene&) {
                      Named(world, "Eye")->SetPosition({23, 20, -50});
                    }},
        QuadsChange{
            "a mesh comes into view",
            [](World&, QuadsScene&) {
              Template::FromText("Figure pos=12,28,-25\n  +MeshRenderer\n    box size=4 color=#FF0000")->Instantiate();
            }},
        QuadsChange{"the screen grows", [](World&, QuadsScene&) { Screen::SetSize(48, 40); }}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<QuadsChange, bool>>& info) { return std::to_string(info.index); });

// Small squares in a grid over a larger screen, some of which change at once: apart in more places than a frame draws
// in parts, or in more than it notes; and one beyond the screen's edge changes with them. The frame looks as a fresh
// window draws it.
struct ScatteredChange {
  const char* what;
  int side;   // Squares in a row and in a column.
  int every;  // Of the squares in their order, this one changes, and each so many after it.
};

void PrintTo(const ScatteredChange& change, std::ostream* out) { *out << change.what; }

using ScatteredChangesTest = KeptDrawingTest<ScatteredChange>;

TEST_P(ScatteredChangesTest, LookAsDrawnAfresh) {
  const ScatteredChange& change = GetParam();
  Screen::SetSize(200, 200);
  Template::FromText("Eye pos=100,100,-50 +Camera orthographic size=100 background=#1B1830")->Instantiate();
  bool changed = false;
  Node::Create("Sketch")->AddComponent<Sketch>()->draw = [&](Batch2D& batch) {
    const float step = 192.f / static_cast<float>(change.side);
    for (int square = 0; square < change.side * change.side; ++square) {
      const Vec2 at(4 + step * static_cast<float>(square % change.side),
                    4 + step * static_cast<float>(square / change.side));
      const bool red = changed && square % change.every == 0;
      batch.Add({}, MakeQuad(at, at + 6.f, {}, {}, Color::Rgb(red ? kRed : kGreen)));
    }
    batch.Add({}, MakeQuad({230, 150}, {236, 156}, {}, {}, Color::Rgb(changed ? kRed : kGreen)));
  };
  window->Present();
  window->Present();
  changed = true;
  const Bitmap shown = window->CapturePresented();

  window.reset();
  window.emplace(WindowOptions{.offscreen = true});
  EXPECT_TRUE(shown.pixels == window->CapturePresented().pixels) << change.what;
}

INSTANTIATE_TEST_SUITE_P(Changes, ScatteredChangesTest,
                         testing::Values(ScatteredChange{"none", 2, 5}, ScatteredChange{"all of nine", 3, 1},
                                         ScatteredChange{"five of 25", 5, 5},
                                         ScatteredChange{"every other of 49", 7, 2},
                                         ScatteredChange{"all of 49", 7, 1}),
                         [](const testing::TestParamInfo<ScatteredChange>& info) {
                           return std::to_string(info.index);
                         });

TEST_F(DrawingTest, AStackedCameraShowsAnotherCamerasTextureTheRightWayUp) {
  const TexturePtr target = Texture::RenderTarget(40, 40);
  AddCamera("layers=Default background=#0000FF")->Stack().push_back(AddCamera("layers=UI"));
  AddSquare(0, 0, 40, {}, {target.get()})->GetNode()->SetLayer(kUILayer);
  AddCamera("layers=7")->SetTarget(target);
  Make("Box layer=7\n  +MeshRenderer\n    box at=10,10,0 size=20 color=#FF0000 glow=1");
  EXPECT_EQ(PixelAt(10, 10), kRed);
  EXPECT_EQ(PixelAt(10, 30), kBlue);
}

TEST_F(DrawingTest, CopiesOfAMeshTakeOneDrawCallYetTintAndFlashAlone) {
  AddCamera();
  const auto model = Template::FromText("Box\n  +MeshRenderer\n    box size=2 glow=1");
  for (int i = 0; i < 300; ++i) model->Instantiate()->SetPosition({i % 20 * 2 + 1, i / 20 * 2 + 1, 0});
  auto* last = world.Roots().back()->GetComponent<MeshRenderer>();
  last->SetTint(Color::Rgb(kRed));
  last->Flash(Color::Rgb(kBlue), 0.1f);
  EXPECT_GT(PixelAt(39, 29) & kBlue, 200);
  world.StepSeconds(0.2);
  EXPECT_EQ(PixelAt(39, 29), kRed);
  EXPECT_EQ(PixelAt(37, 29), 0xFFFFFF);
  EXPECT_EQ(window.DrawCalls(), 1);
}

// A white box that fills the picture, over the black behind it.
TEST_F(DrawingTest, ADissolvingMeshLetsMoreOfWhatIsBehindItThroughAsItsValueRises) {
  AddCamera();
  auto* box = Make("Box pos=20,20,0\n  +MeshRenderer\n    box size=40 glow=1")->GetComponent<MeshRenderer>();
  const auto whitePixels = [&] {
    const Bitmap picture = window.Capture();
    int white = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const uint8_t* pixel = picture.At(x, y);
        white += pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255 ? 1 : 0;
      }
    }
    return white;
  };
  std::vector<int> shown;
  for (const float dissolve : {0.f, 0.3f, 0.7f, 1.f, 2.f}) {
    box->SetDissolve(dissolve);
    shown.push_back(whitePixels());
  }
  EXPECT_EQ(box->Dissolve(), 1.f);
  EXPECT_EQ(shown.front(), 1600);
  EXPECT_GT(shown[1], shown[2]);
  EXPECT_LT(shown[1], 1600);
  EXPECT_GT(shown[2], 0);
  EXPECT_EQ(shown[3], 0);
}

TEST_F(DrawingTest, CombinedSceneryLooksTheSameAndWhatIsOutOfViewIsNotDrawn) {
  Camera* camera = AddCamera();
  Node* scenery = Make(R"(
Scenery pos=5,5,0 scale=2
  A
    +MeshRenderer tint=#FF0000
      box size=4
  B pos=12,0,0 rot=20,30,0
    +MeshRenderer
      ball size=5
  Far pos=90,0,40
    +MeshRenderer
      box)");
  const Bitmap before = window.Capture();
  EXPECT_EQ(window.DrawCalls(), 2);
  CombineStaticMeshes(*scenery);
  const Bitmap after = window.Capture();
  EXPECT_TRUE(std::ranges::equal(before.pixels, after.pixels, [](int a, int b) { return std::abs(a - b) < 3; }));
  EXPECT_EQ(window.DrawCalls(), 1);
  camera->GetNode()->SetPosition({100, 20, -50});
  window.Present();
  EXPECT_EQ(window.DrawCalls(), 0);
}

// Drawn ahead, the combinations of states leave every picture and its draw calls as they were, in frames drawn anew and
// in frames that show again what the screen holds, meshes and their depth too.
TEST_F(DrawingTest, DrawingAheadLeavesEveryPictureAsItWas) {
  AddCamera();
  Make("Box\n  +MeshRenderer order=1\n    box at=20,20,0 size=12 color=#00FF00");
  Bitmap green(1, 1), solid(4, 4, PixelFormat::Alpha);
  green.pixels = {0, 255, 0, 255};
  std::ranges::fill(solid.pixels, 255);
  const TexturePtr picture = Texture::FromBitmap(green), page = Texture::Blank(4, 4, PixelFormat::Alpha);
  page->Write(solid, 0, 0);
  Color tint = Color::Rgb(kBlue);
  AddSketch(0, [&](Batch2D& batch) {
    batch.Add({picture.get()}, MakeQuad({0, 0}, {30, 30}, {0, 1}, {1, 0}, Color::Rgb(0xFFFFFF)));
    batch.Add({page.get()}, MakeQuad({10, 10}, {40, 40}, {0, 1}, {1, 0}, tint));
  });
  // Each tint drawn anew, then again as it stands.
  const auto frames = [&] {
    std::vector<std::pair<std::vector<uint8_t>, int>> shown;
    for (const uint32_t rgb : {kBlue, kRed}) {
      tint = Color::Rgb(rgb, 0.5f);
      for (int again = 0; again < 2; ++again) shown.emplace_back(window.Capture().pixels, window.DrawCalls());
    }
    return shown;
  };
  const auto before = frames();
  EXPECT_NE(before[0].first, before[2].first);
  WarmDrawingAhead();
  for (int round = 0; round < 12; ++round) EXPECT_EQ(frames(), before) << round;
}

}  // namespace
}  // namespace emberwick::engine
