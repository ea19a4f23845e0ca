#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>

namespace emberwick::engine {
namespace {

// The smallest level of a file's picture, counting the full size as level 0.
constexpr int kLastMipLevel = 3;

std::atomic<bool> decodingAhead = false;

// Pictures decode side by side, leaving the frame loop and the graphics driver a share of the processor.
std::counting_semaphore<>& DecodingTurns() {
  static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency() / 4));
  return turns;
}

}  // namespace

std::vector<Bitmap> Texture::DecodeFile(const std::filesystem::path& file) {
  DecodingTurns().acquire();
  std::optional<Bitmap> decoded = LoadBitmap(file);
  DecodingTurns().release();
  std::vector<Bitmap> levels;
  if (!decoded) return levels;
  levels.push_back(std::move(*decoded));
  // Halving stops short of a side that would vanish.
  while (static_cast<int>(levels.size()) <= kLastMipLevel && levels.back().width >= 2 && levels.back().height >= 2) {
    levels.push_back(levels.back().Shrunk(2));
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
