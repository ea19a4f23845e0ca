#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <semaphore>
#include <thread>

#include "engine/render/drawn_scale.h"

namespace emberwick::engine {
namespace {

// The smallest level of a file's picture, counting the full size as level 0.
constexpr int kLastMipLevel = 3;

std::atomic<bool> decodingAhead = false;
std::atomic<int> skippedLevels = 0;

// Pictures decode side by side, leaving the frame loop and the graphics driver a share of the processor.
std::counting_semaphore<>& DecodingTurns() {
  static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency() / 4));
  return turns;
}

}  // namespace

void DrawPicturesAtMost(float scale) {
  // Pictures are sampled from the nearest level, with the bias of the quad pass's shader: at a level of detail lambda
  // past a half, level ceil(lambda + 1/2) - 1. Drawn at `scale`, lambda is -log2(scale) - 0.4.
  constexpr float kBias = -0.4f;
  const float lambda = scale > 0 ? -std::log2(scale) + kBias : 0;
  const int nearest = lambda > 0.5f ? static_cast<int>(std::ceil(lambda + 0.5f)) - 1 : 0;
  skippedLevels = std::clamp(nearest, 0, kLastMipLevel);
}

int SkippedPictureLevels() { return skippedLevels; }

std::vector<Bitmap> Texture::DecodeFile(const std::filesystem::path& file) {
  const int skipped = skippedLevels;
  DecodingTurns().acquire();
  std::optional<Bitmap> decoded = LoadBitmap(file);
  DecodingTurns().release();
  std::vector<Bitmap> levels;
  if (!decoded) return levels;
  levels.push_back(std::move(*decoded));
  // Halving stops short of a side that would vanish. A level left out goes as soon as the next is made from it.
  for (int level = 0; level < kLastMipLevel && levels.back().width >= 2 && levels.back().height >= 2; ++level) {
    Bitmap smaller = levels.back().Shrunk(2);
    if (level < skipped) levels.pop_back();
    levels.push_back(std::move(smaller));
  }
  for (Bitmap& level : levels) MultiplyAlpha(level.pixels);
  return levels;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  TexturePtr texture(new Texture(bitmap.width, bitmap.height));
  texture->m_bitmap = std::move(bitmap);
  return texture;
}

TexturePtr Texture::FromFile(std::filesystem::path file, int width, int height) {
  TexturePtr texture(new Texture(width, height));
  texture->m_file = std::move(file);
  if (decodingAhead) texture->m_decoding = std::async(std::launch::async, DecodeFile, texture->m_file);
  return texture;
}

void Texture::DecodeFilesAhead(bool ahead) { decodingAhead = ahead; }

std::vector<std::weak_ptr<Texture>>& Texture::WaitingUploads() {
  static std::vector<std::weak_ptr<Texture>> waiting;
  return waiting;
}

void Texture::UploadSoon(const TexturePtr& texture) {
  if (!texture || texture->m_file.empty() || texture->m_gpu) return;
  // Asked again, it moves to the end, where the latest asked wait.
  std::erase_if(WaitingUploads(), [&](const std::weak_ptr<Texture>& entry) { return entry.lock() == texture; });
  WaitingUploads().push_back(texture);
}

TexturePtr Texture::RenderTarget(int width, int height) {
  return TexturePtr(new Texture(std::max(width, 1), std::max(height, 1)));
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  m_bitmap.Paste(patch, x, y);
  const int top = std::clamp(y, 0, m_bitmap.height);
  m_dirtyTop = m_dirtyTop < m_dirtyBottom ? std::min(m_dirtyTop, top) : top;
  m_dirtyBottom = std::clamp(y + patch.height, m_dirtyBottom, m_bitmap.height);
}

}  // namespace emberwick::engine
