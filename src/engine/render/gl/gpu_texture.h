// Textures on the graphics card, and drawing into them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace emberwick::engine {

// Colour and depth to draw into. Everything is drawn upside down, so that its rows run from the top like a bitmap's.
class Framebuffer {
 public:
  // With `smooth`, several samples a pixel, which Resolve averages into the texture.
  Framebuffer(GLuint texture, int width, int height, bool smooth);

  bool IsSmooth() const { return m_sampleFrame.has_value(); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void BindForDrawing() const;
  // Copies colour and depth, exactly, into another of the same size. Neither may be smooth. Leaves the other bound for
  // drawing.
  void CopyTo(const Framebuffer& other) const;
  // Finishes the texture and leaves it bound for reading.
  void Resolve() const;
  // Lets the depth go while nothing drawn into this tests it, since it holds as much as the colour, or brings it back.
  // Every camera clears the depth before it draws a mesh, so what the depth held before does not matter.
  void KeepDepth(bool keep);

 private:
  int m_width;
  int m_height;
  GlObject m_frame{GlObject::Kind::Framebuffer};
  std::optional<GlObject> m_depth;
  std::optional<GlObject> m_sampleFrame;
  std::optional<GlObject> m_sampleColor;
};

class CardLoader;

// Holds colours with their alpha multiplied in, so that they filter and blend without dark fringes.
class GpuTexture : public GpuResource {
 public:
  // Binds the texture to the active unit, first uploading whatever the card lacks.
  static GpuTexture& Bind(const Texture& texture);
  static Framebuffer& FramebufferOf(const Texture& target, bool smooth);
  // Hands the card a band of the first picture that Texture::UploadSoon asked for and that has finished decoding, if
  // any, so that a large picture spreads over several frames rather than stalling one.
  static void UploadOneWaiting();
  // Hands the loading thread what the frame brought for it before it was open: called once a frame's drawing is under
  // way, as opening it holds up the frame loop for a few milliseconds, in which the card can get on with that drawing.
  static void PostLoadsAside();
  // See WithdrawUpload.
  static void Withdraw(const TexturePtr& texture);
  // Whether a quad that shows this rectangle of texture coordinates, and moves by these steps of them from one pixel to
  // the next along each axis of the target, samples opaque texels alone at every level it may use. Known only of a
  // file's picture once all of it is on the card; false for anything else.
  static bool IsOpaque(const Texture& texture, Vec2 uvMin, Vec2 uvMax, Vec2 uvPerPixelX, Vec2 uvPerPixelY);
  // While binding the texture would hand the card nothing: what its copy there holds now, as a number that no other
  // copy and no other state of this one is ever given. None while something is still on its way.
  static std::optional<uint64_t> SettledContent(const Texture& texture);
  // Of a texture made from a bitmap whose card copy held `content`: the rows [top, bottom) written since, which binding
  // it hands to the card. None when anything else has changed.
  static std::optional<std::pair<int, int>> RowsWrittenSince(const Texture& texture, uint64_t content);

  // A texture of a few texels that the card samples as it samples every texture of this Texture::SamplingKind, bound
  // to the active unit: for drawing a combination of states ahead of its first use.
  static std::unique_ptr<GlObject> Specimen(uint8_t samplingKind);

  bool IsLost() const override { return m_texture.IsLost(); }

 private:
  // A level's 4 x 4 blocks of texels, each marked when all of its texels are opaque.
  struct OpaqueBlocks {
    static constexpr int kSide = 4;

    OpaqueBlocks(int width, int height);
    // Unmarks the blocks of the transparent texels of these rows of the level, which `pixels` holds from row `top` on.
    void Scan(const uint8_t* pixels, int top, int rows);
    // Texels inclusive, clamped to the level.
    bool AllOpaque(int left, int top, int right, int bottom) const;

    int width;
    int height;
    int columns;
    std::vector<bool> opaque;
  };

  // Gives the texture its storage on the card, bound to the active unit; a file's levels wait in m_pendingLevels.
  static GpuTexture& Prepare(const Texture& texture);
  static void Allocate(const Texture& texture, GpuTexture& gpu);
  // Of the texture bound to the active unit.
  static void SetSampling();
  // Makes room for these levels, at least one, whose rows then wait in m_pendingLevels.
  void TakeLevels(std::vector<Bitmap> levels);
  // Of a file's whole picture decoded now: hands its rows to the card a band at a time as they are read, so that its
  // full size is never held beside the card's copy, and leaves the smaller levels made meanwhile waiting. False when
  // the file cannot be read that way.
  static bool StreamWholeLevels(const Texture& texture, GpuTexture& gpu);
  // Of a file's picture drawn at full size after it reached the card without that level: brings the whole picture to
  // the card while `gpu` stands in, and puts it in its place once it is all there. False when the whole picture is
  // to be made now, in place of `gpu`.
  static bool Sharpen(const Texture& texture, GpuTexture& gpu);
  // Brings the whole picture that has decoded ahead to `gpu` on the loading thread, all of it at once; once it is
  // open, if it is not yet.
  static void LoadAside(const Texture& texture, const std::shared_ptr<GpuTexture>& gpu);
  // Hands over rows of the waiting levels, about `pixels` of them, or all when there is no limit. True once all are
  // on the card.
  bool UploadPending(size_t pixels = SIZE_MAX);
  // To be called whenever the card's copy changes.
  void NoteWritten();
  // The rows [top, bottom) that binding the texture would hand the card, from its bitmap or its patches. None when
  // there are none.
  static std::optional<std::pair<int, int>> RowsToWrite(const Texture& texture);

  GlObject m_texture{GlObject::Kind::Texture};
  uint64_t m_content = 0;
  std::optional<Framebuffer> m_framebuffer;
  // Of a file's picture: whether its full-size level came with it (see Texture::NoteDrawnAt), and if not, the whole
  // picture on its way once it is drawn at that size.
  bool m_wholeLevels = true;
  std::shared_ptr<GpuTexture> m_sharper;
  // While the loading thread has the texture, the frame loop leaves all of it alone.
  std::atomic<bool> m_loadingAside = false;
  // A file's picture and its smaller levels while they are on their way, and where the next band starts.
  std::vector<Bitmap> m_pendingLevels;
  size_t m_pendingLevel = 0;
  int m_pendingRow = 0;
  // Of a file's levels, as their rows reach the card; to be trusted once none is pending.
  std::vector<OpaqueBlocks> m_opaqueBlocks;
};

}  // namespace emberwick::engine
