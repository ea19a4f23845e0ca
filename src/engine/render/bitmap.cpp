#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace emberwick::engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(width),
      height(height),
      format(format),
      pixels(static_cast<size_t>(width) * height * BytesPerPixel(format)) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width, width);
  if (source.format != format || left >= right) return;
  const size_t rowBytes = static_cast<size_t>(right - left) * BytesPerPixel(format);
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    std::memcpy(At(left, row), source.At(left - x, row - y), rowBytes);
  }
}

Bitmap Bitmap::Shrunk(int factor) const {
  Bitmap small(width / factor, height / factor);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < small.height; ++y) {
    const uint8_t* top = At(0, y * factor);
    uint8_t* mean = small.At(0, y);
    for (int x = 0; x < small.width; ++x, mean += 4) {
      // Weighted by alpha, so that the colour of transparent pixels does not seep into the edges. Where all the
      // pixels share one alpha the weights cancel, which spares the divisions.
      std::array<int, 4> sum{};
      std::array<int, 3> plain{};
      const uint8_t* corner = top + static_cast<size_t>(x) * factor * 4;
      const int firstAlpha = corner[3];
      bool evenAlpha = true;
      for (int row = 0; row < factor; ++row) {
        const uint8_t* pixel = corner + row * rowBytes;
        for (int column = 0; column < factor; ++column, pixel += 4) {
          for (int c = 0; c < 3; ++c) {
            sum[c] += pixel[c] * pixel[3];
            plain[c] += pixel[c];
          }
          sum[3] += pixel[3];
          evenAlpha &= pixel[3] == firstAlpha;
        }
      }
      if (sum[3] == 0) continue;
      const int count = factor * factor;
      for (int c = 0; c < 3; ++c) mean[c] = static_cast<uint8_t>(evenAlpha ? plain[c] / count : sum[c] / sum[3]);
      mean[3] = static_cast<uint8_t>(sum[3] / count);
    }
  }
  return small;
}

void MultiplyAlpha(std::span<uint8_t> rgba) {
  for (size_t pixel = 0; pixel + 3 < rgba.size(); pixel += 4) {
    const int alpha = rgba[pixel + 3];
    if (alpha == 255) continue;
    for (size_t c = pixel; c < pixel + 3; ++c) rgba[c] = static_cast<uint8_t>((rgba[c] * alpha + 127) / 255);
  }
}

std::optional<Bitmap> LoadBitmap(const std::filesystem::path& file) {
  // Pictures decode on several threads at once, and the decoder sets itself up on first use.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
  SurfacePtr loaded = Own(IMG_Load(file.c_str()));
  if (!loaded) return std::nullopt;
  // Pixels that name colours by number are looked up first; any other layout goes straight into the bitmap, so that a
  // large picture is held twice at most while it decodes.
  if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
    loaded = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!loaded) return std::nullopt;
  }
  Bitmap bitmap(loaded->w, loaded->h);
  if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (bitmap.format != PixelFormat::Rgba) return false;
  std::error_code ignored;  // A folder that cannot be made shows when the file is opened.
  std::filesystem::create_directories(file.parent_path(), ignored);
  const SurfacePtr surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                             32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace emberwick::engine
