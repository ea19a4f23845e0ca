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

// The most texels of the texture that a step of one pixel along either axis of the target crosses, along either of
// its own axes, as the graphics card works out which level to sample. A quad in perspective counts as drawn at full
// size, and one that covers nothing as not drawn.
float TexelsPerPixel(const Mat4& toClip, const Quad& quad, Vec2 targetSize, Vec2 textureSize) {
  constexpr float kFlat = 1e-4f;
  std::array<Vec2, 4> pixels;
  const float firstW = (toClip * Vec4(quad[0].position, 1)).w;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec4 point = toClip * Vec4(quad[i].position, 1);
    if (point.w <= 0 || std::abs(point.w - firstW) > kFlat * firstW) return 0;
    pixels[i] = (Vec2(point) / point.w + 1.f) * 0.5f * targetSize;
  }
  const Vec2 across = pixels[3] - pixels[0], up = pixels[1] - pixels[0];
  const Vec2 texelsAcross = (quad[3].uv - quad[0].uv) * textureSize, texelsUp = (quad[1].uv - quad[0].uv) * textureSize;
  const float determinant = across.x * up.y - across.y * up.x;
  if (std::abs(determinant) < kFlat) return INFINITY;
  const Vec2 perX = (texelsAcross * up.y - texelsUp * across.y) / determinant;
  const Vec2 perY = (texelsUp * across.x - texelsAcross * up.x) / determinant;
  return std::max({std::abs(perX.x), std::abs(perX.y), std::abs(perY.x), std::abs(perY.y)});
}

// The most texels a pixel at which the quad pass samples no level below the third, whose texels each stand for 4 x 4
// of the full size: it samples the nearest level with a bias of -0.4, and the atlases keep their pictures apart, their
// edges spread into their padding, down to that level.
constexpr float kPlainTexelsPerPixel = 4;

// Whether every quad is drawn flat and samples only the levels that keep a plain sprite exactly one.
bool SamplesAsOne(const Texture& texture, const Mat4& toClip, std::span<const Quad> quads, Vec2 targetSize) {
  if (texture.MipMapBias() > 0) return false;
  const Vec2 textureSize(texture.Width(), texture.Height());
  return std::ranges::all_of(quads, [&](const Quad& quad) {
    const float texelsPerPixel = TexelsPerPixel(toClip, quad, targetSize, textureSize);
    return texelsPerPixel > 0 && texelsPerPixel <= kPlainTexelsPerPixel;
  });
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

float Batch2D::PixelsOf(const Mat4& toClip, std::span<const Vec3, 4> corners) const {
  const float targetPixels = m_targetSize.x * m_targetSize.y;
  // Only the pixels within the clip are drawn.
  float most = targetPixels;
  if (!m_clips.empty()) {
    const Clip& clip = m_clips.back();
    most = std::min(most, static_cast<float>((clip.right - clip.left) * (clip.top - clip.bottom)));
  }
  std::array<Vec2, 4> projected;
  size_t inFront = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec4 point = toClip * Vec4(corners[i], 1);
    inFront += point.w > 0 ? 1 : 0;
    projected[i] = Vec2(point) / point.w;
  }
  if (inFront == 0) return 0;
  // Partly behind the eye, a quad may fill the target.
  if (inFront < corners.size()) return most;
  // The cross products round the edge give twice the area in clip space, which spans four times the target.
  float twiceArea = 0;
  for (size_t i = 0; i < projected.size(); ++i) {
    const Vec2 here = projected[i], next = projected[(i + 1) % projected.size()];
    twiceArea += here.x * next.y - next.x * here.y;
  }
  return std::min(std::abs(twiceArea) / 8 * targetPixels, most);
}

bool Batch2D::WouldCostMoreThanADrawCall(std::span<const Quad> quads) {
  const Run& run = m_runs.back();
  // The run's pixels are counted only when a texture is new to it, and no further than needed.
  for (; m_countedVertices < m_vertices.size() && m_runPixels <= kPixelsWorthADrawCall; m_countedVertices += 4) {
    const std::array<Vec3, 4> corners{
        m_vertices[m_countedVertices].position, m_vertices[m_countedVertices + 1].position,
        m_vertices[m_countedVertices + 2].position, m_vertices[m_countedVertices + 3].position};
    m_runPixels += PixelsOf(m_worldToClip, corners);
  }
  float samplesAdded = m_runPixels;
  const Mat4 localToClip = m_worldToClip * m_transform;
  for (auto quad = quads.begin(); run.textureCount > 0 && quad != quads.end(); ++quad) {
    if (samplesAdded > kPixelsWorthADrawCall) break;
    const std::array<Vec3, 4> corners{(*quad)[0].position, (*quad)[1].position, (*quad)[2].position,
                                      (*quad)[3].position};
    samplesAdded += PixelsOf(localToClip, corners) * static_cast<float>(run.textureCount);
  }
  return samplesAdded > kPixelsWorthADrawCall;
}

uint8_t Batch2D::SlotFor(const Texture* texture, std::span<const Quad> quads) {
  const std::optional<Clip> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
  const auto startRun = [&] {
    m_runs.push_back({.clip = clip, .firstQuad = m_vertices.size() / 4});
    m_runPixels = 0;
    m_countedVertices = m_vertices.size();
  };
  // Quads of a texture already in the run, or of plain colour, still sample all of its textures at every pixel: large
  // ones take a run of their own, where they sample one.
  const auto wouldSampleTooMuch = [&] {
    const int others = m_runs.back().textureCount - 1;
    if (others <= 0 || m_runs.back().quadCount == 0) return false;
    const Mat4 localToClip = m_worldToClip * m_transform;
    float samplesAdded = 0;
    for (auto quad = quads.begin(); quad != quads.end() && samplesAdded <= kPixelsWorthADrawCall; ++quad) {
      const std::array<Vec3, 4> corners{(*quad)[0].position, (*quad)[1].position, (*quad)[2].position,
                                        (*quad)[3].position};
      samplesAdded += PixelsOf(localToClip, corners) * static_cast<float>(others);
    }
    return samplesAdded > kPixelsWorthADrawCall;
  };
  if (m_runs.empty() || m_runs.back().clip != clip) startRun();
  if (wouldSampleTooMuch()) startRun();
  if (!texture) return kTextureSlots;

  const auto& textures = m_runs.back().textures;
  if (const auto found = std::ranges::find(textures, texture); found != textures.end()) {
    return static_cast<uint8_t>(found - textures.begin());
  }
  const Run& last = m_runs.back();
  if (last.textureCount == kTextureSlots || (last.quadCount > 0 && WouldCostMoreThanADrawCall(quads))) startRun();
  return Insert(m_runs.back(), texture);
}

uint8_t Batch2D::Insert(Run& run, const Texture* texture) {
  // The run's textures stand in the order of their kinds, so that runs binding alike textures, in whatever order their
  // quads came, share the shaders that a software renderer compiles for them.
  const uint8_t kind = texture->SamplingKind();
  int slot = run.textureCount;
  while (slot > 0 && run.textures[slot - 1]->SamplingKind() > kind) --slot;
  if (slot < run.textureCount) {
    std::shift_right(run.textures.begin() + slot, run.textures.begin() + run.textureCount + 1, 1);
    for (auto vertex = m_vertices.begin() + static_cast<ptrdiff_t>(run.firstQuad * 4); vertex != m_vertices.end();
         ++vertex) {
      uint8_t& used = vertex->style[0];
      if (used >= slot && used < kTextureSlots) ++used;
    }
  }
  run.textures[slot] = texture;
  ++run.textureCount;
  return static_cast<uint8_t>(slot);
}

void Batch2D::Add(const Paint& given, std::span<const Quad> quads, Color tint) {
  Paint paint = given;
  if (quads.empty() || tint.a <= 0) return;
  if (!m_clips.empty()) {
    const Clip& clip = m_clips.back();
    if (clip.left >= clip.right || clip.bottom >= clip.top) return;
  }
  if (paint.texture && paint.texture->WantsDrawnSize()) {
    const Mat4 localToClip = m_worldToClip * m_transform;
    const Vec2 textureSize(paint.texture->Width(), paint.texture->Height());
    for (auto quad = quads.begin(); quad != quads.end() && paint.texture->WantsDrawnSize(); ++quad) {
      paint.texture->NoteDrawnAt(TexelsPerPixel(localToClip, *quad, m_targetSize, textureSize));
    }
  }
  // Told how it is drawn all the same, as its other sprites are drawn from what that brings to the card.
  if (paint.plain && paint.texture && SamplesAsOne(*paint.texture, m_worldToClip * m_transform, quads, m_targetSize))
    paint.texture = nullptr;
  const std::array<uint8_t, 4> style{SlotFor(paint.texture, quads), static_cast<uint8_t>(paint.shading), 0, 0};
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
