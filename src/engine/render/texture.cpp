#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/picture_rows.h"

namespace emberwick::engine {
namespace {

std::atomic<bool> decodingAhead = false;
std::atomic<int64_t> decodesInFrames = 0;

// The picture files that have been drawn at full size, so that they come whole when they are loaded again.
struct FilesDrawnWhole {
  std::mutex mutex;
  std::set<std::filesystem::path> files;
};
FilesDrawnWhole& DrawnWhole() {
  static FilesDrawnWhole drawn;
  return drawn;
}

// Pictures decode side by side, leaving the frame loop and the graphics driver a share of the processor.
std::counting_semaphore<>& DecodingTurns() {
  static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency() / 4));
  return turns;
}

}  // namespace

std::vector<Bitmap> Texture::DecodeFile(const std::filesystem::path& file, bool whole) {
  DecodingTurns().acquire();
  // The full size, when it is left out, is halved as its rows come and never held whole.
  const std::unique_ptr<PictureRows> rows = PictureRows::Open(file);
  const bool halved = rows && !whole && rows->Width() >= 2 && rows->Height() >= 2;
  std::optional<Bitmap> decoded = halved ? rows->ReadHalved(nullptr) : rows ? rows->ReadAll() : LoadBitmap(file);
  DecodingTurns().release();
  std::vector<Bitmap> levels;
  if (!decoded) return levels;
  levels.push_back(std::move(*decoded));
  FinishLevels(levels, halved ? 1 : 0);
  return levels;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  TexturePtr texture(new Texture(bitmap.width, bitmap.height));
  texture->m_bitmap = std::move(bitmap);
  return texture;
}

TexturePtr Texture::Blank(int width, int height, PixelFormat format) {
  TexturePtr texture(new Texture(std::max(width, 1), std::max(height, 1)));
  texture->m_blank = format;
  return texture;
}

TexturePtr Texture::FromFile(std::filesystem::path file, int width, int height) {
  TexturePtr texture(new Texture(width, height));
  texture->m_file = std::move(file);
  {
    FilesDrawnWhole& drawn = DrawnWhole();
    const std::scoped_lock lock(drawn.mutex);
    texture->m_drawnAtFullSize = drawn.files.contains(texture->m_file);
  }
  if (decodingAhead) {
    texture->m_decodingWhole = texture->m_drawnAtFullSize;
    texture->m_decoding = std::async(std::launch::async, DecodeFile, texture->m_file, texture->m_decodingWhole);
  }
  return texture;
}

void Texture::NoteDrawnAt(float texelsPerPixel) const {
  // The quad pass samples the nearest level with a bias of -0.4, so the full size is sampled up to 2^0.9 texels a
  // pixel, and the half level from there on. Sampling is worked out per block of pixels, with approximations: drawn
  // any larger than the half level's own size, the picture keeps its full size. The texture's own bias moves that
  // bound by as many levels: at -1 the full size is sampled up to about 4 texels a pixel.
  constexpr float kHalfLevelTexelsPerPixel = 2 * 0.995f;
  if (texelsPerPixel >= kHalfLevelTexelsPerPixel * std::exp2(-m_mipMapBias)) return;
  m_drawnAtFullSize = true;
  FilesDrawnWhole& drawn = DrawnWhole();
  const std::scoped_lock lock(drawn.mutex);
  drawn.files.insert(m_file);
}

bool Texture::WholeLevelsReady() const {
  if (!decodingAhead) return true;
  if (!m_decoding.valid()) {
    m_decoding = std::async(std::launch::async, DecodeFile, m_file, true);
    m_decodingWhole = true;
  }
  return m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::IsLost() const { return m_blank && m_gpu && m_gpu->IsLost(); }

void Texture::DecodeFilesAhead(bool ahead) { decodingAhead = ahead; }

int64_t Texture::DecodesInFrames() { return decodesInFrames.load(std::memory_order_relaxed); }

void Texture::NoteDecodedInFrame() { decodesInFrames.fetch_add(1, std::memory_order_relaxed); }

uint8_t Texture::SamplingKind() const {
  const auto powerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? 1 : 0; };
  // A file's picture comes with mip-maps; bitmaps, blank pages and targets come without, those of coverage in one
  // channel.
  const PixelFormat format = m_blank ? *m_blank : m_bitmap.format;
  const int storage = !m_file.empty() ? 0 : format == PixelFormat::Alpha ? 2 : 1;
  return static_cast<uint8_t>(storage << 2 | powerOfTwo(m_width) << 1 | powerOfTwo(m_height));
}

std::vector<std::weak_ptr<Texture>>& Texture::WaitingUploads() {
  static std::vector<std::weak_ptr<Texture>> waiting;
  return waiting;
}

void Texture::UploadSoon(const TexturePtr& texture) {
  if (!texture || texture->m_file.empty() || texture->m_gpu) return;
  // Asked again, it waits at the end too, where the latest asked wait: each ask is withdrawn on its own.
  WaitingUploads().push_back(texture);
}

TexturePtr Texture::RenderTarget(int width, int height) {
  return TexturePtr(new Texture(std::max(width, 1), std::max(height, 1)));
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  if (m_blank) {
    if (patch.format == *m_blank) m_patches.push_back({patch, x, y});
    return;
  }
  m_bitmap.Paste(patch, x, y);
  const int top = std::clamp(y, 0, m_bitmap.height);
  m_dirtyTop = m_dirtyTop < m_dirtyBottom ? std::min(m_dirtyTop, top) : top;
  m_dirtyBottom = std::clamp(y + patch.height, m_dirtyBottom, m_bitmap.height);
}

}  // namespace emberwick::engine
