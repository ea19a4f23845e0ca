#include "engine/render/gl/gpu_texture.h"

#include <vector>

#include "engine/base/console.h"

namespace emberwick::engine {
namespace {

constexpr GLsizei kSamples = 4;  // The least that OpenGL ES 3.0 promises.
constexpr GLint kLastMipLevel = 3;

void AttachStorage(const GlObject& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void Premultiply(uint8_t* pixel, const uint8_t* end) {
  for (; pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * pixel[3] + 127) / 255);
  }
}

// Rows whose alpha is already multiplied in, or that have none.
void SendRows(const Bitmap& bitmap, int top, int bottom, const uint8_t* rows) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, bottom - top,
                  bitmap.format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, rows);
}

// The bitmap stays as it is; only colour rows are copied, to multiply their alpha in.
void UploadRows(const Bitmap& bitmap, int top, int bottom) {
  if (bitmap.format != PixelFormat::Rgba) return SendRows(bitmap, top, bottom, bitmap.At(0, top));
  std::vector<uint8_t> rows(bitmap.At(0, top), bitmap.At(0, bottom));
  Premultiply(rows.data(), rows.data() + rows.size());
  SendRows(bitmap, top, bottom, rows.data());
}

void Reserve(const Bitmap& bitmap) {
  const bool rgba = bitmap.format == PixelFormat::Rgba;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, bitmap.width, bitmap.height, 0, rgba ? GL_RGBA : GL_RED,
               GL_UNSIGNED_BYTE, nullptr);
  if (rgba) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void Upload(const Bitmap& bitmap) {
  Reserve(bitmap);
  UploadRows(bitmap, 0, bitmap.height);
}

// A decoded picture is thrown away afterwards, so its alpha is multiplied in where it lies: a large atlas is never
// held three times over (decoded, multiplied and in the texture) at once.
void UploadDecoded(Bitmap bitmap) {
  Reserve(bitmap);
  if (bitmap.format == PixelFormat::Rgba)
    Premultiply(bitmap.pixels.data(), bitmap.pixels.data() + bitmap.pixels.size());
  SendRows(bitmap, 0, bitmap.height, bitmap.pixels.data());
}

}  // namespace

Framebuffer::Framebuffer(GLuint texture, int width, int height, bool smooth) : m_width(width), m_height(height) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_frame.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (smooth) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFrame.emplace(GlObject::Kind::Framebuffer).Id());
    AttachStorage(m_sampleColor.emplace(GlObject::Kind::Renderbuffer), GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, width,
                  height);
  }
  AttachStorage(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, smooth ? kSamples : 0, width, height);
}

void Framebuffer::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFrame ? m_sampleFrame->Id() : m_frame.Id());
  glViewport(0, 0, m_width, m_height);
}

void Framebuffer::Resolve() const {
  if (m_sampleFrame) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampleFrame->Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_frame.Id());
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame.Id());
}

void GpuTexture::Allocate(const Texture& texture) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!texture.m_file.empty()) {
    std::optional<Bitmap> decoded = LoadBitmap(texture.m_file);
    if (!decoded) console::Error("Cannot read the picture " + texture.m_file.string());
    UploadDecoded(decoded ? std::move(*decoded) : Bitmap(1, 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
  } else if (texture.m_bitmap.pixels.empty()) {
    Upload(Bitmap(texture.Width(), texture.Height()));
  } else {
    Upload(texture.m_bitmap);
  }
}

GpuTexture& GpuTexture::Bind(const Texture& texture) {
  auto* gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
  const bool fresh = !gpu || gpu->m_texture.IsLost();
  if (fresh) {
    texture.m_gpu = std::make_shared<GpuTexture>();
    gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
  }
  glBindTexture(GL_TEXTURE_2D, gpu->m_texture.Id());
  if (fresh) {
    Allocate(texture);
  } else if (texture.m_dirtyTop < texture.m_dirtyBottom) {
    UploadRows(texture.m_bitmap, texture.m_dirtyTop, texture.m_dirtyBottom);
  }
  texture.m_dirtyTop = texture.m_dirtyBottom = 0;
  return *gpu;
}

Framebuffer& GpuTexture::FramebufferOf(const Texture& target, bool smooth) {
  GpuTexture& gpu = Bind(target);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!gpu.m_framebuffer || gpu.m_framebuffer->IsSmooth() != smooth) {
    gpu.m_framebuffer.emplace(gpu.m_texture.Id(), target.Width(), target.Height(), smooth);
  }
  return *gpu.m_framebuffer;
}

}  // namespace emberwick::engine
