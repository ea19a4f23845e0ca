#include "engine/render/gl/frame_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/display/screen.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprites/stamps.h"
#include "engine/scene/node.h"

namespace emberwick::engine {
namespace {

constexpr Color kShadowColor{0.05f, 0.03f, 0.16f, 0.42f};
constexpr float kShadowLift = 0.06f;  // Above paths and patches.
constexpr float kHaloStrength = 0.5f;

void AddShadowsAndHalos(const View& view, Batch2D& batch) {
  for (const BlobShadow& shadow : view.shadows) {
    batch.AddSprite(StampSprite(Stamp::Shade), shadow.centre + Vec3(0, kShadowLift, 0), {shadow.radius, 0, 0},
                    {0, 0, shadow.radius}, kShadowColor, Shading::Picture);
  }
  const Node& eye = *view.camera.GetNode();
  for (const PointLight& lamp : view.lamps) {
    if (lamp.haloRadius <= 0) continue;
    const Vec3 hue = lamp.color / std::max({lamp.color.r, lamp.color.g, lamp.color.b, 1.f});
    // Brought forward, or the lantern itself would cut into it.
    const Vec3 centre = lamp.position + glm::normalize(eye.Position() - lamp.position) * lamp.haloRadius;
    batch.AddSprite(StampSprite(Stamp::Glow), centre, eye.Right() * lamp.haloRadius, eye.Up() * lamp.haloRadius,
                    {hue.r, hue.g, hue.b, kHaloStrength}, Shading::Additive);
  }
}

int Area(const Batch2D::Clip& clip) { return (clip.right - clip.left) * (clip.top - clip.bottom); }

Batch2D::Clip Union(const Batch2D::Clip& a, const Batch2D::Clip& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// Parts closer than this are drawn as one: each part draws every quad again, which costs more than a few pixels.
constexpr int kNearParts = 16;

bool AreNear(const Batch2D::Clip& a, const Batch2D::Clip& b) {
  return a.left <= b.right + kNearParts && b.left <= a.right + kNearParts && a.bottom <= b.top + kNearParts &&
         b.bottom <= a.top + kNearParts;
}

// Adds a part, joined with those near it, so that no two parts are near. An empty one, off the screen, adds nothing.
void AddPart(Batch2D::Clip part, std::vector<Batch2D::Clip>& parts) {
  if (part.right <= part.left || part.top <= part.bottom) return;
  for (size_t i = 0; i < parts.size();) {
    if (!AreNear(part, parts[i])) {
      ++i;
      continue;
    }
    part = Union(part, parts[i]);
    parts[i] = parts.back();
    parts.pop_back();
    i = 0;
  }
  parts.push_back(part);
}

// The most parts that a frame draws apart, and the most noted before all that changed is taken as one.
constexpr size_t kMostParts = 4;
constexpr size_t kMostPartsNoted = 32;

// Joins the two parts whose union adds the fewest pixels, until few enough are left.
void FewestParts(std::vector<Batch2D::Clip>& parts) {
  while (parts.size() > kMostParts) {
    size_t bestA = 0, bestB = 1;
    int bestCost = std::numeric_limits<int>::max();
    for (size_t a = 0; a < parts.size(); ++a) {
      for (size_t b = a + 1; b < parts.size(); ++b) {
        const int cost = Area(Union(parts[a], parts[b])) - Area(parts[a]) - Area(parts[b]);
        if (cost < bestCost) bestA = a, bestB = b, bestCost = cost;
      }
    }
    const Batch2D::Clip both = Union(parts[bestA], parts[bestB]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestA));
    AddPart(both, parts);
  }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the quad, in pixels of a target of this size, is convex and holds all of the target. Every pixel's centre
// then lies inside one of its two triangles.
bool CoversTarget(const std::array<Vec2, 4>& corners, Vec2 size) {
  const float turn = Cross(corners[1] - corners[0], corners[2] - corners[1]);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], edge = corners[(i + 1) % 4] - from;
    if (turn == 0 || Cross(edge, corners[(i + 2) % 4] - corners[(i + 1) % 4]) * turn <= 0) return false;
    for (const Vec2 point : {Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
      if (Cross(edge, point - from) * turn < 0) return false;
    }
  }
  return true;
}

// How far the texture coordinates move from one pixel to the next along x and along y, in the triangle of these
// corners.
std::optional<std::pair<Vec2, Vec2>> UvSteps(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 uv0, Vec2 uv1, Vec2 uv2) {
  const Vec2 a = p1 - p0, b = p2 - p0, ua = uv1 - uv0, ub = uv2 - uv0;
  const float det = Cross(a, b);
  if (det == 0) return std::nullopt;
  return std::pair((ua * b.y - ub * a.y) / det, (ub * a.x - ua * b.x) / det);
}

// Whether the quad's colour, its texture aside, is opaque at every pixel it draws, and where its corners lie in pixels
// of a target of this size. The alpha of an opaque texel and of an opaque vertex colour is exactly one, and one minus
// it exactly zero, so the picture beneath drops out of the blend.
bool ColoursOpaque(const Batch2D& batch, size_t quad, const Mat4& worldToClip, Vec2 size, std::array<Vec2, 4>& pixels) {
  const std::span<const Batch2D::Vertex, 4> vertices(&batch.Vertices()[quad * 4], 4);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Batch2D::Vertex& vertex = vertices[i];
    if (vertex.color[3] != 255 || vertex.style != vertices[0].style) return false;
    const Vec4 clip = worldToClip * Vec4(vertex.position, 1);
    // Interpolated without perspective, a constant alpha stays exactly one.
    if (clip.w != 1) return false;
    pixels[i] = (Vec2(clip) + 1.f) / 2.f * size;
  }
  return static_cast<Shading>(vertices[0].style[1]) != Shading::Additive;
}

// Of a quad whose colour is opaque, with its corners in pixels, whether its texture, if any, gives opaque texels alone.
bool SamplesOpaque(const Batch2D& batch, const Batch2D::Run& run, size_t quad, const std::array<Vec2, 4>& pixels) {
  const std::span<const Batch2D::Vertex, 4> vertices(&batch.Vertices()[quad * 4], 4);
  const uint8_t slot = vertices[0].style[0];
  if (slot >= run.textureCount) return true;  // Plain colour.

  Vec2 uvMin = vertices[0].uv, uvMax = vertices[0].uv;
  for (const Batch2D::Vertex& vertex : vertices) uvMin = glm::min(uvMin, vertex.uv), uvMax = glm::max(uvMax, vertex.uv);
  const auto first = UvSteps(pixels[0], pixels[1], pixels[2], vertices[0].uv, vertices[1].uv, vertices[2].uv);
  const auto second = UvSteps(pixels[0], pixels[2], pixels[3], vertices[0].uv, vertices[2].uv, vertices[3].uv);
  if (!first || !second) return false;
  const Texture& texture = *run.textures[slot];
  return GpuTexture::IsOpaque(texture, uvMin, uvMax, first->first, first->second) &&
         GpuTexture::IsOpaque(texture, uvMin, uvMax, second->first, second->second);
}

float PixelArea(const std::array<Vec2, 4>& pixels) {
  return std::abs(Cross(pixels[1] - pixels[0], pixels[2] - pixels[0]) +
                  Cross(pixels[2] - pixels[0], pixels[3] - pixels[0])) /
         2;
}

// Whether the quad's pixels come out the same whatever lies beneath them: opaque paint over all of the target without
// a clip, at a depth that nothing drawn before can hide.
bool HidesAllBeneath(const Batch2D& batch, const Batch2D::Run& run, size_t quad, const Mat4& worldToClip, Vec2 size) {
  if (run.clip && (run.clip->left > 0 || run.clip->bottom > 0 || run.clip->right < size.x || run.clip->top < size.y)) {
    return false;
  }
  std::array<Vec2, 4> pixels;
  return ColoursOpaque(batch, quad, worldToClip, size, pixels) && SamplesOpaque(batch, run, quad, pixels) &&
         CoversTarget(pixels, size);
}

// Blending costs the software renderer less at a pixel than sampling a texture does: a span of opaque quads is worth a
// draw call of its own, unblended, only over more pixels than a texture's sampling would be.
constexpr float kOpaquePixelsWorthADrawCall = 4 * Batch2D::kPixelsWorthADrawCall;

// The spans of the batch's quads, from `first` on and each within a run, whose quads all paint opaque colour and
// together cover enough pixels to be worth a draw call of their own: drawn without blending, they give the same
// pixels, and the software renderer then lets a quad that fills a tile of the target drop all drawn beneath it there.
void OpaqueSpans(const Batch2D& batch, size_t first, const Mat4& worldToClip, Vec2 size,
                 std::vector<QuadPass::Span>& spans) {
  spans.clear();
  std::array<Vec2, 4> pixels;
  // Of quads of the run whose colours are opaque, adds the spans whose textures are opaque too.
  const auto addSpans = [&](const Batch2D::Run& run, size_t from, size_t to) {
    QuadPass::Span span{from, from};
    float spanPixels = 0;
    for (size_t quad = from; quad <= to; ++quad) {
      if (quad < to && ColoursOpaque(batch, quad, worldToClip, size, pixels) &&
          SamplesOpaque(batch, run, quad, pixels)) {
        span.end = quad + 1;
        spanPixels += PixelArea(pixels);
        continue;
      }
      if (spanPixels >= kOpaquePixelsWorthADrawCall) spans.push_back(span);
      span = {quad + 1, quad + 1};
      spanPixels = 0;
    }
  };
  for (const Batch2D::Run& run : batch.Runs()) {
    const size_t end = run.firstQuad + run.quadCount;
    size_t from = std::max(run.firstQuad, first);
    float pixelsSoFar = 0;
    for (size_t quad = from; quad <= end; ++quad) {
      if (quad < end && ColoursOpaque(batch, quad, worldToClip, size, pixels)) {
        pixelsSoFar += PixelArea(pixels);
        continue;
      }
      // Textures are looked at only where the colours alone would make a span large enough.
      if (pixelsSoFar >= kOpaquePixelsWorthADrawCall) addSpans(run, from, quad);
      from = quad + 1;
      pixelsSoFar = 0;
    }
  }
}

// The runs of a batch that draw its quads from `first` on, with the quads counted from there.
void RunsFrom(const Batch2D& batch, size_t first, std::vector<Batch2D::Run>& runs) {
  runs.clear();
  for (Batch2D::Run run : batch.Runs()) {
    const size_t end = run.firstQuad + run.quadCount;
    if (first > 0 && end <= first) continue;
    run.firstQuad = std::max(run.firstQuad, first) - first;
    run.quadCount = end - first - run.firstQuad;
    runs.push_back(run);
  }
}

}  // namespace

int FramePainter::Paint(bool smooth) {
  GpuTexture::UploadOneWaiting();
  if (!m_screen || m_screen->Width() != Screen::Width() || m_screen->Height() != Screen::Height()) {
    m_screen = Texture::RenderTarget(Screen::Width(), Screen::Height());
    m_shown.valid = false;
  }
  Framebuffer& screen = GpuTexture::FramebufferOf(*m_screen, smooth);

  // Batched in the order they draw, as a renderer that lays itself out may change what a later camera sees.
  RenderSystem& system = RenderSystem::Instance();
  m_passes.clear();
  m_batchesUsed = 0;
  for (const auto [camera, clears] : system.Passes()) {
    system.BeginCameraRendering.Emit(*camera);
    const Framebuffer* target = camera->Target() ? &GpuTexture::FramebufferOf(*camera->Target(), true) : &screen;
    BatchCamera(m_passes.emplace_back(CameraPass{camera, clears, target, std::make_unique<View>(*camera), {}}));
  }

  const Start start = FindStart(screen);
  const bool repeatable = IsRepeatable(screen, start);
  const bool inParts = repeatable && ChangedSinceShown(smooth, start, m_parts);
  if (inParts && m_parts.empty()) {
    m_warmer.WarmSome(m_quads, smooth);
    screen.Resolve();
    GpuTexture::PostLoadsAside();
    return m_drawCalls;
  }
  m_shown.valid = false;
  m_spansFound.assign(m_batchesUsed, false);
  if (m_opaqueSpans.size() < m_batchesUsed) m_opaqueSpans.resize(m_batchesUsed);
  // Only meshes test the depth; a frame of quads alone, such as a screen over the city, needs none.
  const auto drawsMeshes = [&](const CameraPass& pass) {
    return pass.target == &screen && std::ranges::any_of(pass.steps, [](const Step& step) { return !step.batch; });
  };
  screen.KeepDepth(
      std::any_of(m_passes.begin() + static_cast<std::ptrdiff_t>(start.pass), m_passes.end(), drawsMeshes));
  // The first camera to draw on the screen may clear it all itself, or have its kept scenery copied over it.
  const auto firstOnScreen = std::find_if(m_passes.begin() + static_cast<std::ptrdiff_t>(start.pass), m_passes.end(),
                                          [&](const CameraPass& pass) { return pass.target == &screen; });
  const bool groundCleared = firstOnScreen != m_passes.end() && firstOnScreen->clears &&
                             (firstOnScreen != m_passes.begin() + static_cast<std::ptrdiff_t>(start.pass) ||
                              (start.step == 0 && start.quad == 0));
  // Each part draws the same calls, of which the picture takes those of one.
  int drawCalls = 0;
  for (size_t part = 0; part < (inParts ? m_parts.size() : 1); ++part) {
    m_within = inParts ? std::optional(m_parts[part]) : std::nullopt;
    m_drawCalls = 0;
    screen.BindForDrawing();
    ScissorWithin(screen.Height());
    // Beneath a quad that hides all, a part needs no ground: within a clip, a clear costs the software renderer a
    // drawing of its own.
    if (!groundCleared && (!inParts || !start.hides)) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t i = 0; i < m_passes.size(); ++i) {
      const CameraPass& pass = m_passes[i];
      if (pass.target != &screen) {
        PaintCamera(pass, 0, 0);
        pass.target->Resolve();
      } else if (i >= start.pass) {
        PaintCamera(pass, i == start.pass ? start.step : 0, i == start.pass ? start.quad : 0);
      }
    }
    if (part == 0) drawCalls = m_drawCalls;
  }
  m_drawCalls = drawCalls;
  glDisable(GL_SCISSOR_TEST);
  m_warmer.WarmSome(m_quads, smooth);
  screen.Resolve();
  if (repeatable) NoteShown(smooth, start);
  GpuTexture::PostLoadsAside();
  return m_drawCalls;
}

bool FramePainter::IsRepeatable(const Framebuffer& screen, const Start& start) const {
  for (size_t i = 0; i < m_passes.size(); ++i) {
    const CameraPass& pass = m_passes[i];
    // A quad may show what another target holds, and that may be drawn otherwise each time.
    if (pass.target != &screen) return false;
    if (i < start.pass) continue;
    // From the start on, one batch: the start's, and the only one of each pass after it, since only blended meshes
    // start another.
    const size_t first = i == start.pass ? start.step : 0;
    if (!pass.view->solids.empty() || first + 1 != pass.steps.size() || !pass.steps[first].batch) return false;
  }
  return true;
}

std::pair<const Batch2D*, size_t> FramePainter::ShownBatch(size_t pass, const Start& start) const {
  const std::vector<Step>& steps = m_passes[pass].steps;
  if (pass != start.pass) return {&m_batches[*steps.front().batch], 0};
  return {&m_batches[*steps[start.step].batch], start.quad};
}

bool FramePainter::ChangedSinceShown(bool smooth, const Start& start, std::vector<Batch2D::Clip>& parts) const {
  parts.clear();
  if (!m_shown.valid || m_shown.smooth != smooth || m_shown.firstPass != start.pass ||
      m_shown.passes.size() != m_passes.size() - start.pass) {
    return false;
  }
  const Vec2 screenSize(m_screen->Width(), m_screen->Height());
  Vec2 low(INFINITY), high(-INFINITY);
  // Adds where the quad lies on the screen to the parts. False when that cannot be told.
  const auto spread = [&](const CameraPass& pass, std::span<const Batch2D::Vertex> corners) {
    Vec2 quadLow(INFINITY), quadHigh(-INFINITY);
    for (const Batch2D::Vertex& corner : corners) {
      const Vec4 clip = pass.view->worldToClip * Vec4(corner.position, 1);
      if (!(clip.w > 0)) return false;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * screenSize;
      quadLow = glm::min(quadLow, pixel), quadHigh = glm::max(quadHigh, pixel);
    }
    low = glm::min(low, quadLow), high = glm::max(high, quadHigh);
    if (parts.size() <= kMostPartsNoted) AddPart(WholePixels(quadLow, quadHigh), parts);
    return true;
  };
  auto content = m_shown.contents.begin();
  std::vector<Batch2D::Run> runs;
  for (size_t i = start.pass; i < m_passes.size(); ++i) {
    const CameraPass& pass = m_passes[i];
    const ShownPass& shown = m_shown.passes[i - start.pass];
    const auto [batch, firstQuad] = ShownBatch(i, start);
    RunsFrom(*batch, firstQuad, runs);
    if (pass.clears != shown.clears || pass.camera->Background() != shown.background ||
        pass.view->worldToClip != shown.worldToClip || pass.camera->PixelSize() != shown.size ||
        runs.size() != shown.runs.size()) {
      return false;
    }
    // Of each run's textures, the rows written since the picture was drawn: a glyph page gains glyphs as texts change.
    std::vector<std::array<std::optional<std::pair<int, int>>, Batch2D::kTextureSlots>> written(shown.runs.size());
    for (size_t run = 0; run < shown.runs.size(); ++run) {
      const Batch2D::Run &now = runs[run], &then = shown.runs[run];
      if (now.textures != then.textures || now.textureCount != then.textureCount || now.clip != then.clip) {
        return false;
      }
      // A texture at the address of one since freed has another content.
      for (int slot = 0; slot < now.textureCount; ++slot) {
        if (content == m_shown.contents.end()) return false;
        const uint64_t drawn = *content++;
        if (GpuTexture::SettledContent(*now.textures[slot]) == drawn) continue;
        written[run][slot] = GpuTexture::RowsWrittenSince(*now.textures[slot], drawn);
        if (!written[run][slot]) return false;
      }
    }

    // The quads that stand as they stood, from the first on and from the last back; those between them have changed.
    static_assert(sizeof(Batch2D::Vertex) == sizeof(Vec3) + sizeof(Vec2) + 8, "compared bit for bit");
    const std::span<const Batch2D::Vertex> now = std::span(batch->Vertices()).subspan(firstQuad * 4);
    const std::span<const Batch2D::Vertex> then(shown.vertices);
    const auto same = [&](size_t nowQuad, size_t thenQuad) {
      return std::ranges::equal(std::as_bytes(now.subspan(nowQuad * 4, 4)),
                                std::as_bytes(then.subspan(thenQuad * 4, 4)));
    };
    const size_t nowQuads = now.size() / 4, thenQuads = then.size() / 4;
    size_t first = 0, last = 0;
    while (first < std::min(nowQuads, thenQuads) && same(first, first)) ++first;
    while (last < std::min(nowQuads, thenQuads) - first && same(nowQuads - 1 - last, thenQuads - 1 - last)) ++last;
    // A quad that stands as it stood is drawn as it was when its run has the textures that its run had, unless it
    // samples rows written since.
    const auto runOf = [](const std::vector<Batch2D::Run>& runs, size_t quad) {
      return std::ranges::find_if(runs, [&](const Batch2D::Run& run) { return quad < run.firstQuad + run.quadCount; }) -
             runs.begin();
    };
    const auto kept = [&](size_t nowQuad, size_t thenQuad) {
      const ptrdiff_t run = runOf(runs, nowQuad);
      if (run != runOf(shown.runs, thenQuad)) return false;
      const uint8_t slot = now[nowQuad * 4].style[0];
      if (slot >= Batch2D::kTextureSlots || !written[run][slot]) return true;
      const auto [top, bottom] = *written[run][slot];
      const float height = static_cast<float>(runs[run].textures[slot]->Height());
      float uvLow = INFINITY, uvHigh = -INFINITY;
      for (const Batch2D::Vertex& corner : now.subspan(nowQuad * 4, 4)) {
        uvLow = std::min(uvLow, corner.uv.y), uvHigh = std::max(uvHigh, corner.uv.y);
      }
      // Filtering reads the texel on either side of a texel's centre; one more on each side for rounding.
      return !(uvHigh * height + 2 >= static_cast<float>(top) && uvLow * height - 2 < static_cast<float>(bottom)) ||
             spread(pass, now.subspan(nowQuad * 4, 4));
    };
    for (size_t quad = 0; quad < first; ++quad) {
      if (!kept(quad, quad)) return false;
    }
    for (size_t back = 0; back < last; ++back) {
      if (!kept(nowQuads - 1 - back, thenQuads - 1 - back)) return false;
    }
    // Between those, of as many quads as before, each one in its place stands or changes by itself, as a few small
    // things that pulse far apart do; where quads came or went, all between have moved.
    const bool inPlace = nowQuads == thenQuads;
    for (size_t quad = first; quad < nowQuads - last; ++quad) {
      if (inPlace && same(quad, quad) && kept(quad, quad)) continue;
      if (!spread(pass, now.subspan(quad * 4, 4))) return false;
      if (inPlace && !spread(pass, then.subspan(quad * 4, 4))) return false;
    }
    for (size_t quad = first; !inPlace && quad < thenQuads - last; ++quad) {
      if (!spread(pass, then.subspan(quad * 4, 4))) return false;
    }
  }
  if (!(low.x <= high.x)) return true;
  if (parts.size() > kMostPartsNoted) {
    parts.clear();
    AddPart(WholePixels(low, high), parts);
  }
  FewestParts(parts);
  // Drawing most of the screen within clips saves little.
  constexpr float kWorthClips = 0.5f;
  int area = 0;
  for (const Batch2D::Clip& part : parts) area += Area(part);
  return static_cast<float>(area) <= kWorthClips * screenSize.x * screenSize.y;
}

Batch2D::Clip FramePainter::WholePixels(Vec2 low, Vec2 high) const {
  // With one to spare for rounding.
  return {std::max(0, static_cast<int>(std::floor(low.x)) - 1), std::max(0, static_cast<int>(std::floor(low.y)) - 1),
          std::min(m_screen->Width(), static_cast<int>(std::ceil(high.x)) + 1),
          std::min(m_screen->Height(), static_cast<int>(std::ceil(high.y)) + 1)};
}

void FramePainter::ScissorWithin(int targetHeight) const {
  if (!m_within) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(m_within->left, targetHeight - m_within->top, m_within->right - m_within->left,
            m_within->top - m_within->bottom);
}

void FramePainter::NoteShown(bool smooth, const Start& start) {
  m_shown.smooth = smooth;
  m_shown.firstPass = start.pass;
  m_shown.passes.resize(m_passes.size() - start.pass);
  m_shown.contents.clear();
  for (size_t i = start.pass; i < m_passes.size(); ++i) {
    const CameraPass& pass = m_passes[i];
    const auto [batch, firstQuad] = ShownBatch(i, start);
    ShownPass& shown = m_shown.passes[i - start.pass];
    shown.clears = pass.clears;
    shown.background = pass.camera->Background();
    shown.worldToClip = pass.view->worldToClip;
    shown.size = pass.camera->PixelSize();
    shown.vertices.assign(batch->Vertices().begin() + static_cast<std::ptrdiff_t>(firstQuad * 4),
                          batch->Vertices().end());
    RunsFrom(*batch, firstQuad, shown.runs);
    for (const Batch2D::Run& run : shown.runs) {
      for (int slot = 0; slot < run.textureCount; ++slot) {
        // Still on its way to the card, the next drawing may show more of it.
        const std::optional<uint64_t> content = GpuTexture::SettledContent(*run.textures[slot]);
        if (!content) return;
        m_shown.contents.push_back(*content);
      }
    }
  }
  m_shown.valid = true;
}

Batch2D& FramePainter::NewBatch(CameraPass& pass) {
  if (m_batchesUsed == m_batches.size()) m_batches.emplace_back();
  pass.steps.push_back({.batch = m_batchesUsed});
  Batch2D& batch = m_batches[m_batchesUsed++];
  batch.Begin(pass.view->worldToClip, pass.camera->PixelSize());
  return batch;
}

void FramePainter::BatchCamera(CameraPass& pass) {
  const View& view = *pass.view;
  if (!view.solids.empty()) pass.steps.push_back({});
  Batch2D* batch = &NewBatch(pass);
  AddShadowsAndHalos(view, *batch);
  for (Renderer* renderer : view.blended) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
      pass.steps.push_back({.blendedMesh = mesh});
      batch = &NewBatch(pass);
      continue;
    }
    batch->SetTransform(Mat4(1));
    renderer->Draw(*batch, *pass.camera);
  }
}

FramePainter::Start FramePainter::FindStart(const Framebuffer& screen) const {
  for (size_t i = m_passes.size(); i-- > 0;) {
    const CameraPass& pass = m_passes[i];
    // Quads tested against the depth of meshes may be hidden by them.
    if (pass.target != &screen || !pass.view->solids.empty()) continue;
    const Vec2 size = pass.camera->PixelSize();
    for (size_t step = pass.steps.size(); step-- > 0;) {
      if (!pass.steps[step].batch) continue;
      const Batch2D& batch = m_batches[*pass.steps[step].batch];
      for (auto run = batch.Runs().rbegin(); run != batch.Runs().rend(); ++run) {
        for (size_t quad = run->firstQuad + run->quadCount; quad-- > run->firstQuad;) {
          if (!HidesAllBeneath(batch, *run, quad, pass.view->worldToClip, size)) continue;
          // Meshes after it would test their depth against those before it.
          const auto isMesh = [](const Step& each) { return !each.batch; };
          const bool meshesBefore = std::any_of(pass.steps.begin(), pass.steps.begin() + step, isMesh);
          const bool meshesAfter = std::any_of(pass.steps.begin() + step, pass.steps.end(), isMesh);
          if (meshesBefore && meshesAfter) return {};
          return {i, step, quad, true};
        }
      }
    }
  }
  return {};
}

std::span<const uint8_t> FramePainter::RunsWithin(const Batch2D& batch, size_t firstQuad, const Mat4& worldToClip) {
  // In the screen's pixels, as the parts were found.
  const Vec2 size(m_screen->Width(), m_screen->Height());
  const Batch2D::Clip& within = *m_within;
  m_runsWithin.assign(batch.Runs().size(), 1);
  for (size_t run = 0; run < batch.Runs().size(); ++run) {
    const Batch2D::Run& quads = batch.Runs()[run];
    const size_t first = std::max(quads.firstQuad, firstQuad), end = quads.firstQuad + quads.quadCount;
    if (first >= end) continue;
    Vec2 low(INFINITY), high(-INFINITY);
    bool told = true;
    for (const Batch2D::Vertex& corner : std::span(batch.Vertices()).subspan(first * 4, (end - first) * 4)) {
      const Vec4 clip = worldToClip * Vec4(corner.position, 1);
      told = told && clip.w > 0;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * size;
      low = glm::min(low, pixel), high = glm::max(high, pixel);
    }
    // With a pixel to spare for rounding; a quad whose place cannot be told reaches everywhere.
    m_runsWithin[run] =
        !told || (low.x - 1 < static_cast<float>(within.right) && high.x + 1 > static_cast<float>(within.left) &&
                  low.y - 1 < static_cast<float>(within.top) && high.y + 1 > static_cast<float>(within.bottom));
  }
  return m_runsWithin;
}

void FramePainter::PaintCamera(const CameraPass& pass, size_t firstStep, size_t firstQuad) {
  const View& view = *pass.view;
  pass.target->BindForDrawing();
  const Color background = pass.camera->Background();
  const Color cleared{background.r * background.a, background.g * background.a, background.b * background.a,
                      background.a};
  glClearColor(cleared.r, cleared.g, cleared.b, cleared.a);
  ScissorWithin(pass.target->Height());
  // A camera's solids come first, so that on a camera that clears nothing lies beneath them. There the mesh pass
  // clears, unless it copies its kept picture over all of the target.
  const bool solidsOnCleared =
      pass.clears && firstStep == 0 && !view.solids.empty() && !pass.target->IsSmooth() && !m_within;
  if (pass.clears && firstStep == 0 && firstQuad == 0 && !solidsOnCleared) glClear(GL_COLOR_BUFFER_BIT);

  const Mat4 upsideDown = Mat4(glm::mat3(1, 0, 0, 0, -1, 0, 0, 0, 1)) * view.worldToClip;
  const int height = static_cast<int>(pass.camera->PixelSize().y);
  bool depthCleared = false;
  for (size_t i = firstStep; i < pass.steps.size(); ++i) {
    const Step& step = pass.steps[i];
    if (step.batch) {
      const Batch2D& batch = m_batches[*step.batch];
      const size_t first = i == firstStep ? firstQuad : 0;
      std::vector<QuadPass::Span>& opaque = m_opaqueSpans[*step.batch];
      if (!m_spansFound[*step.batch]) {
        OpaqueSpans(batch, first, view.worldToClip, pass.camera->PixelSize(), opaque);
        m_spansFound[*step.batch] = true;
      }
      // A part drawn anew leaves out the runs that lie wholly outside it.
      const std::span<const uint8_t> reaches =
          m_within ? RunsWithin(batch, first, view.worldToClip) : std::span<const uint8_t>();
      m_drawCalls += m_quads.Draw(batch, upsideDown, height, !view.solids.empty(), first, m_within, opaque, reaches);
      continue;
    }
    const bool onCleared = solidsOnCleared && i == 0;
    if (!std::exchange(depthCleared, true) && !onCleared) glClear(GL_DEPTH_BUFFER_BIT);
    if (step.blendedMesh) {
      m_drawCalls += m_meshes.Draw({&step.blendedMesh, 1}, view, upsideDown);
      continue;
    }
    m_drawCalls += m_meshes.Draw(view.solids, view, upsideDown,
                                 onCleared ? std::optional(MeshPass::Cleared{pass.target, cleared}) : std::nullopt);
  }
}

}  // namespace emberwick::engine
