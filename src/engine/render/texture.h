// Pictures for drawing. None touches the graphics card before it is first drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace emberwick::engine {

class GpuResource;

// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right, for every kind of texture.
class Texture {
 public:
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  // Starts out transparent, and keeps nothing of what Write puts in once the card has it, as a page of glyphs that only
  // the card reads. Should the card lose it with its context (see IsLost), what was written is gone.
  static std::shared_ptr<Texture> Blank(int width, int height, PixelFormat format);
  // A picture file of known size, with mip-maps; it is decoded when first drawn, or ahead, as below.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, int width, int height);
  // From now on a picture file decodes away from the frame loop as soon as its texture is made, so that the first frame
  // to draw it only hands its pixels to the card. For a program that draws: until then the picture waits, in memory.
  static void DecodeFilesAhead(bool ahead);
  // Asks for a picture file to reach the card in one of the next drawn frames, before anything draws it, so that a
  // screen about to show it need not wait for it then. Each frame hands the card a band of rows of one such picture
  // once it has decoded: one already on its way first, else the one asked for last.
  static void UploadSoon(const std::shared_ptr<Texture>& texture);
  // How many picture files the frame loop has decoded itself, or waited for while they decoded ahead, so far: each
  // is a frame that stalls on a picture, which asking for it soon spares a screen's opening frame.
  static int64_t DecodesInFrames();
  // Something for a camera to draw into (see Camera::SetTarget).
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // How the card samples it: with or without mip-maps, from one channel or four, at sides that are powers of two or
  // not. A software renderer compiles a shader for each order of these kinds that a draw call binds.
  uint8_t SamplingKind() const;

  // Replaces part of a texture made from a bitmap, or blank. Allowed while a frame is being batched, as glyph caches
  // need.
  void Write(const Bitmap& patch, int x, int y);
  // Of a blank texture: whether the card lost what was written into it, which its writer has to make again.
  bool IsLost() const;

  // A file's picture keeps its full-size level on the card only once something is drawn from it large enough to sample
  // that level; until then its half level is the largest it needs. The renderer tells it how it is drawn, before it
  // binds it: by the most texels of the texture that a step of one pixel crosses, along either axis of the target.
  bool WantsDrawnSize() const { return !m_file.empty() && !m_drawnAtFullSize; }
  void NoteDrawnAt(float texelsPerPixel) const;

  // Added to the level of detail at which the card samples it: below 0 sharper levels are taken, so that a picture
  // drawn small stays crisp, as a model shown large inside a screen wants.
  float MipMapBias() const { return m_mipMapBias; }
  void SetMipMapBias(float bias) { m_mipMapBias = bias; }

 private:
  friend class GpuTexture;

  Texture(int width, int height) : m_width(width), m_height(height) {}

  // What UploadSoon asked for and no frame has taken yet; a texture dropped meanwhile is skipped.
  static std::vector<std::weak_ptr<Texture>>& WaitingUploads();

  // The picture and its smaller levels, colours multiplied by alpha, from the full size or from the half level when
  // `whole` is false; none when the file cannot be read.
  static std::vector<Bitmap> DecodeFile(const std::filesystem::path& file, bool whole);
  // Counts a decoding that the frame loop did or waited for (see DecodesInFrames).
  static void NoteDecodedInFrame();
  // Of a file's picture on the card without its full-size level, once that is drawn: whether the levels that replace
  // it are ready. Decoding ahead, they decode away from the frame loop meanwhile and the half level stands in.
  bool WholeLevelsReady() const;

  // What was written into a blank texture and has yet to reach the card.
  struct Patch {
    Bitmap pixels;
    int x = 0;
    int y = 0;
  };

  int m_width;
  int m_height;
  Bitmap m_bitmap;
  std::optional<PixelFormat> m_blank;
  mutable std::vector<Patch> m_patches;
  std::filesystem::path m_file;
  // What DecodeFile gives, for the first upload or for the one that brings the full-size level, and which it was.
  mutable std::future<std::vector<Bitmap>> m_decoding;
  mutable bool m_decodingWhole = false;
  mutable bool m_drawnAtFullSize = false;
  float m_mipMapBias = 0;
  // The rows written since the last upload: [top, bottom).
  mutable int m_dirtyTop = 0;
  mutable int m_dirtyBottom = 0;
  mutable std::shared_ptr<GpuResource> m_gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace emberwick::engine
