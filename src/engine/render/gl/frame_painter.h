// Draws a whole frame: every camera in its turn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/state_warmer.h"

namespace emberwick::engine {

// Every camera is batched before any draws, so that whatever a later opaque quad hides all of on the screen, such as
// the world behind a full-screen page, is not drawn. What the picture shows stays as it would be. A frame of quads
// alone that would draw what the screen already holds, as a screen that waits does, is not drawn again, and one that
// changes a small part of it, such as a line of text, draws that part alone. The same holds where a page hides all that
// lies beneath it, meshes too, as a full-screen page over the city does: what it hides plays no part in the picture.
class FramePainter {
 public:
  // Draws at the Screen's size and leaves the picture bound for reading. Gives the number of draw calls that the
  // picture takes.
  int Paint(bool smooth);

 private:
  // The view's solid meshes, one blended mesh, or a batch of quads.
  struct Step {
    const MeshRenderer* blendedMesh = nullptr;
    std::optional<size_t> batch;
  };
  struct CameraPass {
    const Camera* camera;
    bool clears;
    const Framebuffer* target;
    std::unique_ptr<View> view;
    std::vector<Step> steps;
  };
  // From where the screen's picture is drawn: the steps and quads before it are hidden.
  struct Start {
    size_t pass = 0;
    size_t step = 0;
    size_t quad = 0;
    bool hides = false;  // Its quad hides all beneath it.
  };

  void BatchCamera(CameraPass& pass);
  Batch2D& NewBatch(CameraPass& pass);
  Start FindStart(const Framebuffer& screen) const;
  void PaintCamera(const CameraPass& pass, size_t firstStep, size_t firstQuad);
  // Of each of the batch's runs, whether any of its quads from `firstQuad` on reaches into m_within.
  std::span<const uint8_t> RunsWithin(const Batch2D& batch, size_t firstQuad, const Mat4& worldToClip);

  // What a picture of quads alone was drawn from: for each camera from the start's on, in their order, what it was
  // drawn with and the quads that show, and of each texture that their runs use, in their order, the content that the
  // card held.
  struct ShownPass {
    bool clears = false;
    Color background;
    Mat4 worldToClip{1};
    Vec2 size{0, 0};
    std::vector<Batch2D::Vertex> vertices;
    std::vector<Batch2D::Run> runs;
  };
  struct Shown {
    bool valid = false;
    bool smooth = false;
    size_t firstPass = 0;
    std::vector<ShownPass> passes;
    std::vector<uint64_t> contents;
  };
  // Every camera drawing to the screen, and quads alone from the start on: what lies beneath the start, meshes too,
  // shows nowhere.
  bool IsRepeatable(const Framebuffer& screen, const Start& start) const;
  // Of a pass of a repeatable frame from the start on: the batch that it draws, and its first quad that shows.
  std::pair<const Batch2D*, size_t> ShownBatch(size_t pass, const Start& start) const;
  // Of a repeatable frame: the parts of the screen about all the pixels that it would draw otherwise than the picture
  // that m_shown holds, none when it would draw the same. False when all is to be drawn.
  bool ChangedSinceShown(bool smooth, const Start& start, std::vector<Batch2D::Clip>& parts) const;
  // Whole pixels about these, on the screen.
  Batch2D::Clip WholePixels(Vec2 low, Vec2 high) const;
  void NoteShown(bool smooth, const Start& start);
  // Confines what follows to m_within, if any.
  void ScissorWithin(int targetHeight) const;

  TexturePtr m_screen;
  MeshPass m_meshes;
  QuadPass m_quads;
  StateWarmer m_warmer;
  std::vector<CameraPass> m_passes;
  // Kept from frame to frame for their room; the first m_batchesUsed belong to this frame.
  std::vector<Batch2D> m_batches;
  size_t m_batchesUsed = 0;
  int m_drawCalls = 0;
  // What the screen holds, while it could be drawn again from the same; kept for its room.
  Shown m_shown;
  // The parts of the screen that this frame draws anew, when not all of it; kept for their room.
  std::vector<Batch2D::Clip> m_parts;
  // The part being drawn, when not all.
  std::optional<Batch2D::Clip> m_within;
  // Of each batch of the frame, the spans of quads drawn without blending, found once for every part that draws it;
  // kept for their room.
  std::vector<std::vector<QuadPass::Span>> m_opaqueSpans;
  std::vector<bool> m_spansFound;
  // What RunsWithin gives, kept for its room.
  std::vector<uint8_t> m_runsWithin;
};

}  // namespace emberwick::engine
