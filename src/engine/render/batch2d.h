// Gathers blended quads, in the order they are to appear, into as few draw calls as possible.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/sprites/sprite.h"

namespace emberwick::engine {

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// Corners in order round the edge. Repeat the last one for a triangle.
using Quad = std::array<QuadVertex, 4>;

enum class Shading : uint8_t {
  Picture,   // Texture times colour.
  Grey,      // The same, with the texture's hue taken out.
  Additive,  // Adds light to what lies beneath.
};

// How quads are filled. Changing it does not cost a draw call until a run needs more textures than it has slots, or
// until a new texture would make a large area of the run sample one texture more.
struct Paint {
  const Texture* texture = nullptr;  // Plain colour without one. Must live to the end of the frame.
  Shading shading = Shading::Picture;
  // The texture samples as exactly one at every texel that these quads may sample, wherever they are drawn flat at no
  // more than a few texels a pixel (as a plain sprite, Sprite::plain): there they take plain colour, which gives the
  // same pixels and samples nothing.
  bool plain = false;
};

// An upright quad in the z = 0 plane that shows the texture between the two coordinates.
Quad MakeQuad(Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax, Color color);

class Batch2D {
 public:
  static constexpr int kTextureSlots = 4;
  // Every pixel of a run samples each of its textures. Past this many pixels sampled once more, a draw call of its
  // own is the cheaper way to add a texture: on a software renderer a texture sampled over a 128-pixel square costs
  // more than a draw call.
  static constexpr float kPixelsWorthADrawCall = 128 * 128;

  // Pixels of the target, y up.
  struct Clip {
    int left, bottom, right, top;
    bool operator==(const Clip&) const = default;
  };
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
    std::array<uint8_t, 4> style;  // Texture slot (kTextureSlots for none), shading, two unused.
  };
  // One draw call.
  struct Run {
    std::array<const Texture*, kTextureSlots> textures{};
    int textureCount = 0;
    std::optional<Clip> clip;
    size_t firstQuad = 0;
    size_t quadCount = 0;
  };

  // Empties the batch for a camera with this view, drawing to a target of this size.
  void Begin(const Mat4& worldToClip, Vec2 targetSize);

  // The space that later quads and clips are given in. Each renderer starts in world space.
  void SetTransform(const Mat4& localToWorld) { m_transform = localToWorld; }
  // Confines later quads to the screen bounds of this rectangle, within any clip already in force.
  void PushClip(Vec2 min, Vec2 max);
  void PopClip();

  void Add(const Paint& paint, const Quad& quad) { Add(paint, std::span(&quad, 1)); }
  // `tint` multiplies every vertex colour, so that cached quads can fade without being rebuilt.
  void Add(const Paint& paint, std::span<const Quad> quads, Color tint = {1, 1, 1, 1});
  void AddSprite(const Sprite& sprite, Vec2 min, Vec2 max, Color color, Shading shading = Shading::Picture);
  // `right` and `up` reach from the centre to the edges.
  void AddSprite(const Sprite& sprite, Vec3 centre, Vec3 right, Vec3 up, Color color, Shading shading);

  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<Run>& Runs() const { return m_runs; }

 private:
  // The texture's slot in the last run, which is a new one if the old one cannot take it, or if taking it along with
  // these quads would cost more than a draw call.
  uint8_t SlotFor(const Texture* texture, std::span<const Quad> quads);
  // Gives the run a slot for a texture that it lacks and has room for, and returns it.
  uint8_t Insert(Run& run, const Texture* texture);
  bool WouldCostMoreThanADrawCall(std::span<const Quad> quads);
  // The pixels of the target that a quad covers.
  float PixelsOf(const Mat4& toClip, std::span<const Vec3, 4> corners) const;

  Mat4 m_worldToClip{1};
  Mat4 m_transform{1};
  Vec2 m_targetSize{0, 0};
  std::vector<Clip> m_clips;
  std::vector<Vertex> m_vertices;
  std::vector<Run> m_runs;
  // Of the last run's quads, so far as they have been counted; overlaps count each time.
  float m_runPixels = 0;
  size_t m_countedVertices = 0;
};

}  // namespace emberwick::engine
