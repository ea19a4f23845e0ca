/*
 * Packs in rows: pictures go tallest first from left to right, a full row starts another below it,
 * and a full page starts a new one. A first pass only settles the places and measures how much of
 * each page is used. The pages are then made at that size and the pictures pasted in.
 */
#include "content/pictures/atlas_packer.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace emberwick::content {
namespace {

constexpr int kPageSide = 2048;
constexpr int kPadding = 4;
constexpr int kAlignment = 4;  // Keeps pictures apart in the first two mip-maps.

// Pads both sides, then rounds up to the alignment: 10 becomes 18 and then 20. Places thus stay
// multiples of 4, and a side of 2040 just fills a page.
int Padded(int side) { return (side + 2 * kPadding + kAlignment - 1) / kAlignment * kAlignment; }

// Clear pixels are black, and filtering would draw that black as a fringe; they take a visible neighbour's colour.
void SpreadColour(engine::Bitmap& bitmap) {
  // Each pixel copies from the one before it, which may itself just have been filled, so a colour
  // runs on through a clear stretch. Only three bytes are copied: the alpha stays 0.
  const auto spread = [](uint8_t* first, int count, ptrdiff_t step) {
    for (uint8_t* pixel = first + step; --count > 0; pixel += step) {
      if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0) std::memcpy(pixel, pixel - step, 3);
    }
  };
  for (int y = 0; y < bitmap.height; ++y) {
    spread(bitmap.At(0, y), bitmap.width, 4);
    spread(bitmap.At(bitmap.width - 1, y), bitmap.width, -4);
  }
  for (int x = 0; x < bitmap.width; ++x) {
    spread(bitmap.At(x, 0), bitmap.height, 4 * bitmap.width);
    spread(bitmap.At(x, bitmap.height - 1), bitmap.height, -4 * bitmap.width);
  }
}

void PasteWithEdges(engine::Bitmap& page, engine::Bitmap picture, PackedAtlas::Place place) {
  SpreadColour(picture);
  for (int y = -kPadding; y < picture.height + kPadding; ++y) {
    // Clamping repeats the first and last rows in the padding above and below, where the edge loop
    // then fills the corners.
    const uint8_t* from = picture.At(0, std::clamp(y, 0, picture.height - 1));
    uint8_t* to = page.At(place.x, place.y + y);
    std::memcpy(to, from, 4 * picture.width);
    for (int edge = 0; edge < kPadding; ++edge) {
      std::memcpy(to - 4 * (edge + 1), from, 4);
      std::memcpy(to + 4 * (picture.width + edge), from + 4 * (picture.width - 1), 4);
    }
  }
}

}  // namespace

PackedAtlas PackAtlas(std::span<const Picture> pictures) {
  std::vector<size_t> tallestFirst(pictures.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                   [&](size_t a, size_t b) { return pictures[a].bitmap.height > pictures[b].bitmap.height; });

  PackedAtlas atlas;
  atlas.places.resize(pictures.size());
  std::vector<std::pair<int, int>> pageSizes;
  int left = 0;
  int top = 0;
  for (const size_t index : tallestFirst) {
    const int width = Padded(pictures[index].bitmap.width);
    const int height = Padded(pictures[index].bitmap.height);
    if (left + width > kPageSide) {
      left = 0;
      // The page's height so far is the bottom of the current row, since a row's first picture is
      // its tallest.
      top = pageSizes.back().second;
    }
    if (pageSizes.empty() || top + height > kPageSide) {
      pageSizes.emplace_back(0, 0);
      left = top = 0;
    }
    atlas.places[index] = {static_cast<int>(pageSizes.size()) - 1, left + kPadding, top + kPadding};
    left += width;
    auto& [pageWidth, pageHeight] = pageSizes.back();
    pageWidth = std::max(pageWidth, left);
    pageHeight = std::max(pageHeight, top + height);
  }

  for (const auto& [width, height] : pageSizes) atlas.pages.emplace_back(width, height);
  for (size_t i = 0; i < pictures.size(); ++i) {
    PasteWithEdges(atlas.pages[atlas.places[i].page], pictures[i].bitmap, atlas.places[i]);
  }
  return atlas;
}

}  // namespace emberwick::content
