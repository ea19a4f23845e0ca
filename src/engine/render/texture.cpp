#include "engine/render/texture.h"

#include <algorithm>

namespace emberwick::engine {

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  TexturePtr texture(new Texture(bitmap.width, bitmap.height));
  texture->m_bitmap = std::move(bitmap);
  return texture;
}

TexturePtr Texture::FromFile(std::filesystem::path file, int width, int height) {
  TexturePtr texture(new Texture(width, height));
  texture->m_file = std::move(file);
  return texture;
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
