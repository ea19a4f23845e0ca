#include "engine/render/batch2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/color_bytes.h"

namespace emberwick::engine {
namespace {

int ToPixel(float clipCoordinate, float size) {
  const float pixel = (clipCoordinate + 1) / 2 * size;
  return pixel > 0 ? static_cast<int>(std::lround(std::min(pixel, size))) : 0;
}

}  // namespace

Quad MakeQuad(Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax, Color color) {
  return {{{{min.x, min.y, 0}, uvAtMin, color},
           {{min.x, max.y, 0}, {uvAtMin.x, uvAtMax.y}, color},
           {{max.x, max.y, 0}, uvAtMax, color},
           {{max.x, min.y, 0}, {uvAtMax.x, uvAtMin.y}, color}}};
}

void Batch2D::Begin(const Mat4& worldToClip, Vec2 targetSize) {
  m_worldToClip = worldToClip;
  m_targetSize = targetSize;
  m_transform = Mat4(1);
  m_clips.clear();
  m_vertices.clear();
  m_runs.clear();
}

void Batch2D::PushClip(Vec2 min, Vec2 max) {
  const Mat4 localToClip = m_worldToClip * m_transform;
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
    const Vec4 projected = localToClip * Vec4(corner, 0, 1);
    low = glm::min(low, Vec2(projected) / projected.w);
    high = glm::max(high, Vec2(projected) / projected.w);
  }
  Clip clip{ToPixel(low.x, m_targetSize.x), ToPixel(low.y, m_targetSize.y), ToPixel(high.x, m_targetSize.x),
            ToPixel(high.y, m_targetSize.y)};
  if (!m_clips.empty()) {
    const Clip& outer = m_clips.back();
    clip = {std::max(clip.left, outer.left), std::max(clip.bottom, outer.bottom), std::min(clip.right, outer.right),
            std::min(clip.top, outer.top)};
  }
  m_clips.push_back(clip);
}

void Batch2D::PopClip() {
  if (!m_clips.empty()) m_clips.pop_back();
}

uint8_t Batch2D::SlotFor(const Texture* texture) {
  const std::optional<Clip> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
  const auto startRun = [&] { m_runs.push_back({.clip = clip, .firstQuad = m_vertices.size() / 4}); };
  if (m_runs.empty() || m_runs.back().clip != clip) startRun();
  if (!texture) return kTextureSlots;

  const auto& textures = m_runs.back().textures;
  if (const auto found = std::ranges::find(textures, texture); found != textures.end()) {
    return static_cast<uint8_t>(found - textures.begin());
  }
  if (m_runs.back().textureCount == kTextureSlots) startRun();
  Run& run = m_runs.back();
  run.textures[run.textureCount] = texture;
  return static_cast<uint8_t>(run.textureCount++);
}

void Batch2D::Add(const Paint& paint, std::span<const Quad> quads, Color tint) {
  if (quads.empty() || tint.a <= 0) return;
  if (!m_clips.empty()) {
    const Clip& clip = m_clips.back();
    if (clip.left >= clip.right || clip.bottom >= clip.top) return;
  }
  const std::array<uint8_t, 4> style{SlotFor(paint.texture), static_cast<uint8_t>(paint.shading), 0, 0};
  for (const Quad& quad : quads) {
    for (const QuadVertex& corner : quad) {
      const Color& color = corner.color;
      m_vertices.push_back(
          {Vec3(m_transform * Vec4(corner.position, 1)),
           corner.uv,
           {ToByte(color.r * tint.r), ToByte(color.g * tint.g), ToByte(color.b * tint.b), ToByte(color.a * tint.a)},
           style});
    }
  }
  m_runs.back().quadCount += quads.size();
}

void Batch2D::AddSprite(const Sprite& sprite, Vec2 min, Vec2 max, Color color, Shading shading) {
  Add({sprite.texture.get(), shading}, MakeQuad(min, max, sprite.UvAt({0, 0}), sprite.UvAt({1, 1}), color));
}

void Batch2D::AddSprite(const Sprite& sprite, Vec3 centre, Vec3 right, Vec3 up, Color color, Shading shading) {
  Add({sprite.texture.get(), shading}, Quad{{{centre - right - up, sprite.UvAt({0, 0}), color},
                                             {centre - right + up, sprite.UvAt({0, 1}), color},
                                             {centre + right + up, sprite.UvAt({1, 1}), color},
                                             {centre + right - up, sprite.UvAt({1, 0}), color}}});
}

}  // namespace emberwick::engine
