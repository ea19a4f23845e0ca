#include "engine/render/picture_rows.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace emberwick::engine {
namespace {

// What the file says is only worth a line when it cannot be read at all, which the caller reports.
void IgnoreWarning(png_structp, png_const_charp) {}
[[noreturn]] void StopReading(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

struct PictureRows::Reader {
  ~Reader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }

  // libpng leaves a call that meets damage by a long jump, so each call into it sets a point to land on first, in a
  // function that holds nothing that would need to be destroyed.
  bool ReadHeader() {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_sig_bytes(png, kSignatureBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    // Any layout becomes eight bits of red, green, blue and alpha: palettes and their transparency, grey and fewer or
    // more bits alike.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    return width > 0 && height > 0 && png_get_rowbytes(png, info) == static_cast<size_t>(width) * 4;
  }

  bool ReadRow(uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
  }

  static constexpr int kSignatureBytes = 8;

  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  int width = 0;
  int height = 0;
  int rowsRead = 0;
};

int PictureLevels(int width, int height) {
  int levels = 1;
  for (; levels <= kLastPictureLevel && width >= 2 && height >= 2; ++levels) width /= 2, height /= 2;
  return levels;
}

std::unique_ptr<PictureRows> PictureRows::Open(const std::filesystem::path& file) {
  auto reader = std::make_unique<Reader>();
  reader->file = std::fopen(file.c_str(), "rb");
  if (!reader->file) return nullptr;
  std::array<png_byte, Reader::kSignatureBytes> signature{};
  if (std::fread(signature.data(), 1, signature.size(), reader->file) != signature.size() ||
      png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
    return nullptr;
  }
  reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
  if (!reader->png) return nullptr;
  reader->info = png_create_info_struct(reader->png);
  if (!reader->info || !reader->ReadHeader()) return nullptr;
  return std::unique_ptr<PictureRows>(new PictureRows(std::move(reader)));
}

PictureRows::PictureRows(std::unique_ptr<Reader> reader) : m_reader(std::move(reader)) {}
PictureRows::~PictureRows() = default;

int PictureRows::Width() const { return m_reader->width; }
int PictureRows::Height() const { return m_reader->height; }

bool PictureRows::ReadRow(Bitmap& rows, int y) {
  if (m_reader->rowsRead >= m_reader->height || !m_reader->ReadRow(rows.At(0, y))) return false;
  ++m_reader->rowsRead;
  return true;
}

std::optional<Bitmap> PictureRows::ReadAll() {
  Bitmap picture(Width(), Height() - m_reader->rowsRead);
  for (int y = 0; y < picture.height; ++y) {
    if (!ReadRow(picture, y)) return std::nullopt;
  }
  return picture;
}

bool PictureRows::ReadEach(const std::function<void(const uint8_t* row)>& pass) {
  Bitmap row(Width(), 1);
  while (m_reader->rowsRead < m_reader->height) {
    if (!ReadRow(row, 0)) return false;
    pass(row.At(0, 0));
  }
  return true;
}

std::optional<Bitmap> PictureRows::ReadHalved(const std::function<void(const Bitmap& rows, int count)>& pass) {
  const int left = Height() - m_reader->rowsRead;
  Bitmap half(Width() / 2, left / 2);
  Bitmap pair(Width(), 2);
  for (int y = 0; y < left; y += 2) {
    const int count = std::min(2, left - y);
    for (int row = 0; row < count; ++row) {
      if (!ReadRow(pair, row)) return std::nullopt;
    }
    if (pass) pass(pair, count);
    // Each pixel of the half level is made of a square of two rows, so a pair halves as the whole picture would.
    if (count == 2) half.Paste(pair.Shrunk(2), 0, y / 2);
  }
  return half;
}

void FinishLevels(std::vector<Bitmap>& levels, int first) {
  const int count = PictureLevels(levels.front().width, levels.front().height) + first;
  for (int level = first + 1; level < std::min(count, kLastPictureLevel + 1); ++level) {
    levels.push_back(levels.back().Shrunk(2));
  }
  for (Bitmap& level : levels) MultiplyAlpha(level.pixels);
}

}  // namespace emberwick::engine
