// Textures on the graphics card, and drawing into them.
#pragma once

#include <optional>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace emberwick::engine {

// Colour and depth to draw into. Everything is drawn upside down, so that its rows run from the top like a bitmap's.
class Framebuffer {
 public:
  // With `smooth`, several samples a pixel, which Resolve averages into the texture.
  Framebuffer(GLuint texture, int width, int height, bool smooth);

  bool IsSmooth() const { return m_sampleFrame.has_value(); }
  void BindForDrawing() const;
  // Finishes the texture and leaves it bound for reading.
  void Resolve() const;

 private:
  int m_width;
  int m_height;
  GlObject m_frame{GlObject::Kind::Framebuffer};
  GlObject m_depth{GlObject::Kind::Renderbuffer};
  std::optional<GlObject> m_sampleFrame;
  std::optional<GlObject> m_sampleColor;
};

// Holds colours with their alpha multiplied in, so that they filter and blend without dark fringes.
class GpuTexture : public GpuResource {
 public:
  // Binds the texture to the active unit, first uploading whatever the card lacks.
  static GpuTexture& Bind(const Texture& texture);
  static Framebuffer& FramebufferOf(const Texture& target, bool smooth);
  // Uploads the first picture that Texture::UploadSoon asked for and that has finished decoding, if any.
  static void UploadOneWaiting();

 private:
  static void Allocate(const Texture& texture);

  GlObject m_texture{GlObject::Kind::Texture};
  std::optional<Framebuffer> m_framebuffer;
};

}  // namespace emberwick::engine
