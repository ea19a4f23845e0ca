#include "engine/render/picture_rows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/base/files.h"

namespace emberwick::engine {
namespace {

// Colour and alpha that change from pixel to pixel, with transparent pixels among them.
Bitmap Noise(int width, int height) {
  Bitmap noise(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = noise.At(x, y);
      const int seed = x * 7 + y * 13;
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(seed * (c + 3) % 256);
      pixel[3] = static_cast<uint8_t>(seed % 5 == 0 ? 0 : seed * 11 % 256);
    }
  }
  return noise;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Odd sides lose their last row or column to the halving, as Bitmap::Shrunk does; each row is handed on once, in order,
// two at a time but for the last of an odd height.
TEST(PictureRowsTest, HalvesAsItReadsAsTheWholePictureHalves) {
  const files::TemporaryFolder folder;
  for (const auto& [width, height] : {std::pair{6, 4}, std::pair{7, 5}, std::pair{33, 130}, std::pair{2, 3}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    const Bitmap picture = Noise(width, height);
    const auto file = folder.Path() / fmt::format("{}x{}.png", width, height);
    ASSERT_TRUE(SavePng(picture, file));

    const auto rows = PictureRows::Open(file);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Width(), width);
    EXPECT_EQ(rows->Height(), height);
    Bitmap passed(width, height);
    int next = 0;
    const auto half = rows->ReadHalved([&](const Bitmap& pair, int count) {
      EXPECT_EQ(count, std::min(2, height - next));
      for (int row = 0; row < count; ++row, ++next) std::copy_n(pair.At(0, row), width * 4, passed.At(0, next));
    });
    ASSERT_TRUE(half);
    EXPECT_TRUE(SamePixels(*half, picture.Shrunk(2)));
    EXPECT_EQ(next, height);
    EXPECT_TRUE(SamePixels(passed, picture));

    const auto again = PictureRows::Open(file);
    ASSERT_TRUE(again);
    const auto whole = again->ReadAll();
    ASSERT_TRUE(whole);
    EXPECT_TRUE(SamePixels(*whole, picture));
  }
}

// A file that is no PNG is left to the whole-file decoder; one cut short is reported as damaged, not read as blank.
TEST(PictureRowsTest, RefusesWhatItCannotReadInFull) {
  const files::TemporaryFolder folder;
  const auto png = folder.Path() / "whole.png";
  ASSERT_TRUE(SavePng(Noise(64, 64), png));
  const std::string bytes = files::Read(png).value();

  const auto write = [&](const std::string& name, std::string_view content) {
    const auto file = folder.Path() / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  };
  EXPECT_FALSE(PictureRows::Open(folder.Path() / "missing.png"));
  EXPECT_FALSE(PictureRows::Open(write("text.png", "not a picture at all")));
  EXPECT_FALSE(PictureRows::Open(write("header.png", bytes.substr(0, 20))));

  const auto cut = write("cut.png", bytes.substr(0, bytes.size() / 2));
  const auto halved = PictureRows::Open(cut);
  ASSERT_TRUE(halved);
  EXPECT_FALSE(halved->ReadHalved(nullptr));
  const auto whole = PictureRows::Open(cut);
  ASSERT_TRUE(whole);
  EXPECT_FALSE(whole->ReadAll());
}

}  // namespace
}  // namespace emberwick::engine
