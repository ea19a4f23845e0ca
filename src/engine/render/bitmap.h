// Pixels in main memory, and their PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace emberwick::engine {

enum class PixelFormat : uint8_t {
  Rgba,   // Four bytes, alpha not multiplied in.
  Alpha,  // One byte of coverage, drawn as white.
};

constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba ? 4 : 1; }

// Rows run from the top down, without padding.
struct Bitmap {
  Bitmap() = default;
  // Starts out transparent.
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

  uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
  const uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }

  // Copies a bitmap of the same format with its top left corner at (x, y); what does not fit is cut off.
  void Paste(const Bitmap& source, int x, int y);
  // An RGBA bitmap `factor` times smaller on each side, each pixel the mean of those it replaces.
  Bitmap Shrunk(int factor) const;

  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba;
  std::vector<uint8_t> pixels;

 private:
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * BytesPerPixel(format); }
};

// Multiplies each RGBA pixel's colour by its alpha, as the graphics card holds pictures.
void MultiplyAlpha(std::span<uint8_t> rgba);
// Decodes a picture file to RGBA; nothing when it cannot be read.
std::optional<Bitmap> LoadBitmap(const std::filesystem::path& file);
// Writes an RGBA bitmap, creating the folder; false when that fails.
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace emberwick::engine
