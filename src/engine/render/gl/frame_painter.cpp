#include "engine/render/gl/frame_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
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

// The least and the most corner of a part of the screen, in pixels.
using Box = std::pair<Vec2, Vec2>;

float Area(const Box& box) {
  const Vec2 size = glm::max(box.second - box.first, Vec2(0));
  return size.x * size.y;
}

Box Union(const Box& a, const Box& b) { return {glm::min(a.first, b.first), glm::max(a.second, b.second)}; }

// Joins boxes about what changed into a few parts, each time the two whose union adds the fewest pixels, for as long as
// there are too many parts or a union adds fewer pixels than drawing a part apart costs. Past a number of boxes, such
// as the glyphs of a long text, all go into one.
std::vector<Box> Gather(std::vector<Box> boxes) {
  constexpr size_t kPartsAtMost = 4, kBoxesAtMost = 48;
  constexpr float kPixelsAPart = 64 * 64;
  if (boxes.size() > kBoxesAtMost) {
    const Box all = std::accumulate(boxes.begin(), boxes.end(), boxes.front(), Union);
    return {all};
  }
  while (boxes.size() > 1) {
    size_t joinA = 0, joinB = 1;
    float least = INFINITY;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        const float added = Area(Union(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
        if (added < least) least = added, joinA = a, joinB = b;
      }
    }
    if (boxes.size() <= kPartsAtMost && least > kPixelsAPart) break;
    boxes[joinA] = Union(boxes[joinA], boxes[joinB]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(joinB));
  }
  return boxes;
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

// Whether the quad's pixels come out the same whatever lies beneath them: opaque paint, blended over all of the target
// without a clip, at a depth that nothing drawn before can hide. The alpha of an opaque texel and of an opaque vertex
// colour is exactly one, and one minus it exactly zero, so the picture beneath drops out of the blend.
bool HidesAllBeneath(const Batch2D& batch, const Batch2D::Run& run, size_t quad, const Mat4& worldToClip, Vec2 size) {
  if (run.clip && (run.clip->left > 0 || run.clip->bottom > 0 || run.clip->right < size.x || run.clip->top < size.y)) {
    return false;
  }
  const std::span<const Batch2D::Vertex, 4> vertices(&batch.Vertices()[quad * 4], 4);
  std::array<Vec2, 4> pixels;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Batch2D::Vertex& vertex = vertices[i];
    if (vertex.color[3] != 255 || vertex.style != vertices[0].style) return false;
    const Vec4 clip = worldToClip * Vec4(vertex.position, 1);
    // Interpolated without perspective, a constant alpha stays exactly one.
    if (clip.w != 1) return false;
    pixels[i] = (Vec2(clip) + 1.f) / 2.f * size;
  }
  if (static_cast<Shading>(vertices[0].style[1]) == Shading::Additive || !CoversTarget(pixels, size)) return false;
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
  const std::optional<std::vector<Batch2D::Clip>> changed =
      repeatable ? ChangedSinceShown(smooth, start) : std::nullopt;
  if (changed && changed->empty()) {
    screen.Resolve();
    return m_drawCalls;
  }
  m_shown.valid = false;
  // Only meshes test the depth; a frame of quads alone, such as a screen over the city, needs none.
  const auto drawsMeshes = [&](const CameraPass& pass) {
    return pass.target == &screen && std::ranges::any_of(pass.steps, [](const Step& step) { return !step.batch; });
  };
  screen.KeepDepth(
      std::any_of(m_passes.begin() + static_cast<std::ptrdiff_t>(start.pass), m_passes.end(), drawsMeshes));
  // Each part is drawn whole from the start, whatever another part drew where the two overlap. The picture takes the
  // draw calls of one of them.
  int drawCalls = 0;
  for (size_t part = 0; part < (changed ? changed->size() : 1); ++part) {
    m_within = changed ? std::optional((*changed)[part]) : std::nullopt;
    m_drawCalls = 0;
    screen.BindForDrawing();
    ScissorWithin(screen.Height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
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
  screen.Resolve();
  if (repeatable) NoteShown(smooth, start);
  return m_drawCalls;
}

bool FramePainter::IsRepeatable(const Framebuffer& screen, const Start& start) const {
  for (size_t i = 0; i < m_passes.size(); ++i) {
    const CameraPass& pass = m_passes[i];
    if (pass.target != &screen) return false;
    // Each of these has one batch, since only blended meshes start another. What lies under the start is not drawn,
    // so the world that a full-screen page hides leaves the page as still as it is.
    if (i >= start.pass && (!pass.view->solids.empty() || pass.steps.size() != 1)) return false;
  }
  return true;
}

FramePainter::Drawn FramePainter::DrawnOf(const Start& start, size_t pass) const {
  const Batch2D& batch = m_batches[*m_passes[pass].steps.front().batch];
  const size_t from = pass == start.pass ? start.quad : 0;
  Drawn drawn{std::span(batch.Vertices()).subspan(from * 4), {}};
  for (Batch2D::Run run : batch.Runs()) {
    const size_t end = run.firstQuad + run.quadCount;
    if (end <= from) continue;
    run.firstQuad = std::max(run.firstQuad, from);
    run.quadCount = end - run.firstQuad;
    run.firstQuad -= from;
    drawn.runs.push_back(run);
  }
  return drawn;
}

std::optional<std::vector<Batch2D::Clip>> FramePainter::ChangedSinceShown(bool smooth, const Start& start) const {
  if (!m_shown.valid || m_shown.smooth != smooth || m_shown.firstPass != start.pass ||
      m_shown.passes.size() != m_passes.size() - start.pass) {
    return std::nullopt;
  }
  const Vec2 screenSize(m_screen->Width(), m_screen->Height());
  std::vector<Box> boxes;
  // Notes where the quad lies on the screen. False when that cannot be told.
  const auto spread = [&](const CameraPass& pass, std::span<const Batch2D::Vertex> corners) {
    Box box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Batch2D::Vertex& corner : corners) {
      const Vec4 clip = pass.view->worldToClip * Vec4(corner.position, 1);
      if (!(clip.w > 0)) return false;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * screenSize;
      if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return false;
      box = {glm::min(box.first, pixel), glm::max(box.second, pixel)};
    }
    boxes.push_back(box);
    return true;
  };
  auto content = m_shown.contents.begin();
  for (size_t i = start.pass; i < m_passes.size(); ++i) {
    const CameraPass& pass = m_passes[i];
    const ShownPass& shown = m_shown.passes[i - start.pass];
    const Drawn drawn = DrawnOf(start, i);
    if (pass.clears != shown.clears || pass.camera->Background() != shown.background ||
        pass.view->worldToClip != shown.worldToClip || pass.camera->PixelSize() != shown.size ||
        drawn.runs.size() != shown.runs.size()) {
      return std::nullopt;
    }
    // Of each run's textures, the rows written since the picture was drawn: a glyph page gains glyphs as texts change.
    std::vector<std::array<std::optional<std::pair<int, int>>, Batch2D::kTextureSlots>> written(shown.runs.size());
    for (size_t run = 0; run < shown.runs.size(); ++run) {
      const Batch2D::Run &now = drawn.runs[run], &then = shown.runs[run];
      if (now.textures != then.textures || now.textureCount != then.textureCount || now.clip != then.clip) {
        return std::nullopt;
      }
      // A texture at the address of one since freed has another content.
      for (int slot = 0; slot < now.textureCount; ++slot) {
        if (content == m_shown.contents.end()) return std::nullopt;
        const uint64_t drawn = *content++;
        if (GpuTexture::SettledContent(*now.textures[slot]) == drawn) continue;
        written[run][slot] = GpuTexture::RowsWrittenSince(*now.textures[slot], drawn);
        if (!written[run][slot]) return std::nullopt;
      }
    }

    // The quads that stand as they stood, from the first on and from the last back. Between them, where as many quads
    // stand now as then, each is matched with the one in its place; otherwise all of them have changed.
    static_assert(sizeof(Batch2D::Vertex) == sizeof(Vec3) + sizeof(Vec2) + 8, "compared bit for bit");
    const std::span<const Batch2D::Vertex> now(drawn.vertices), then(shown.vertices);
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
      const ptrdiff_t run = runOf(drawn.runs, nowQuad);
      if (run != runOf(shown.runs, thenQuad)) return false;
      const uint8_t slot = now[nowQuad * 4].style[0];
      if (slot >= Batch2D::kTextureSlots || !written[run][slot]) return true;
      const auto [top, bottom] = *written[run][slot];
      const float height = static_cast<float>(drawn.runs[run].textures[slot]->Height());
      float uvLow = INFINITY, uvHigh = -INFINITY;
      for (const Batch2D::Vertex& corner : now.subspan(nowQuad * 4, 4)) {
        uvLow = std::min(uvLow, corner.uv.y), uvHigh = std::max(uvHigh, corner.uv.y);
      }
      // Filtering reads the texel on either side of a texel's centre; one more on each side for rounding.
      return !(uvHigh * height + 2 >= static_cast<float>(top) && uvLow * height - 2 < static_cast<float>(bottom)) ||
             spread(pass, now.subspan(nowQuad * 4, 4));
    };
    for (size_t quad = 0; quad < first; ++quad) {
      if (!kept(quad, quad)) return std::nullopt;
    }
    for (size_t back = 0; back < last; ++back) {
      if (!kept(nowQuads - 1 - back, thenQuads - 1 - back)) return std::nullopt;
    }
    // A quad that changed in its place covers what it drew then and what it draws now, mostly about the same pixels.
    const bool inPlace = nowQuads == thenQuads;
    for (size_t quad = first; quad < nowQuads - last; ++quad) {
      if (inPlace && same(quad, quad) && kept(quad, quad)) continue;
      if (!spread(pass, now.subspan(quad * 4, 4))) return std::nullopt;
      if (!inPlace) continue;
      if (!spread(pass, then.subspan(quad * 4, 4))) return std::nullopt;
      const Box drawn = boxes.back();
      boxes.pop_back();
      boxes.back() = Union(boxes.back(), drawn);
    }
    if (inPlace) continue;
    for (size_t quad = first; quad < thenQuads - last; ++quad) {
      if (!spread(pass, then.subspan(quad * 4, 4))) return std::nullopt;
    }
  }
  std::vector<Batch2D::Clip> parts;
  float pixels = 0;
  for (const auto& [low, high] : Gather(std::move(boxes))) {
    // Whole pixels of the screen about the part, with one to spare for rounding. A part off the screen changes none.
    const Vec2 from = glm::clamp(glm::floor(low) - 1.f, Vec2(0), screenSize);
    const Vec2 to = glm::clamp(glm::ceil(high) + 1.f, Vec2(0), screenSize);
    if (!(from.x < to.x && from.y < to.y)) continue;
    const Batch2D::Clip& part = parts.emplace_back(Batch2D::Clip{static_cast<int>(from.x), static_cast<int>(from.y),
                                                                 static_cast<int>(to.x), static_cast<int>(to.y)});
    pixels += static_cast<float>((part.right - part.left) * (part.top - part.bottom));
  }
  // Drawing most of the screen within clips saves little.
  constexpr float kWorthClips = 0.5f;
  if (pixels > kWorthClips * screenSize.x * screenSize.y) return std::nullopt;
  return parts;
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
    Drawn drawn = DrawnOf(start, i);
    ShownPass& shown = m_shown.passes[i - start.pass];
    shown.clears = pass.clears;
    shown.background = pass.camera->Background();
    shown.worldToClip = pass.view->worldToClip;
    shown.size = pass.camera->PixelSize();
    shown.vertices.assign(drawn.vertices.begin(), drawn.vertices.end());
    shown.runs = std::move(drawn.runs);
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
          return {i, step, quad};
        }
      }
    }
  }
  return {};
}

std::span<const uint8_t> FramePainter::RunsWithin(const Batch2D& batch, const Mat4& worldToClip) {
  const Vec2 size(m_screen->Width(), m_screen->Height());
  const Batch2D::Clip& within = *m_within;
  m_runsWithin.assign(batch.Runs().size(), 0);
  for (size_t run = 0; run < batch.Runs().size(); ++run) {
    const Batch2D::Run& quads = batch.Runs()[run];
    const std::span corners = std::span(batch.Vertices()).subspan(quads.firstQuad * 4, quads.quadCount * 4);
    Vec2 low(INFINITY), high(-INFINITY);
    bool told = true;
    for (const Batch2D::Vertex& corner : corners) {
      const Vec4 clip = worldToClip * Vec4(corner.position, 1);
      told = told && clip.w > 0;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * size;
      low = glm::min(low, pixel), high = glm::max(high, pixel);
    }
    // With a pixel to spare for rounding.
    m_runsWithin[run] =
        !told || (low.x - 1 < static_cast<float>(within.right) && high.x + 1 > static_cast<float>(within.left) &&
                  low.y - 1 < static_cast<float>(within.top) && high.y + 1 > static_cast<float>(within.bottom));
  }
  return {m_runsWithin.data(), m_runsWithin.size()};
}

void FramePainter::PaintCamera(const CameraPass& pass, size_t firstStep, size_t firstQuad) {
  const View& view = *pass.view;
  pass.target->BindForDrawing();
  const Color background = pass.camera->Background();
  const Color cleared{background.r * background.a, background.g * background.a, background.b * background.a,
                      background.a};
  glClearColor(cleared.r, cleared.g, cleared.b, cleared.a);
  ScissorWithin(pass.target->Height());
  if (pass.clears && firstStep == 0 && firstQuad == 0) glClear(GL_COLOR_BUFFER_BIT);

  const Mat4 upsideDown = Mat4(glm::mat3(1, 0, 0, 0, -1, 0, 0, 0, 1)) * view.worldToClip;
  const int height = static_cast<int>(pass.camera->PixelSize().y);
  bool depthCleared = false;
  for (size_t i = firstStep; i < pass.steps.size(); ++i) {
    const Step& step = pass.steps[i];
    if (step.batch) {
      const Batch2D& batch = m_batches[*step.batch];
      m_drawCalls +=
          m_quads.Draw(batch, upsideDown, height, !view.solids.empty(), i == firstStep ? firstQuad : 0, m_within,
                       m_within ? RunsWithin(batch, view.worldToClip) : std::span<const uint8_t>());
      continue;
    }
    if (!std::exchange(depthCleared, true)) glClear(GL_DEPTH_BUFFER_BIT);
    if (step.blendedMesh) {
      m_drawCalls += m_meshes.Draw({&step.blendedMesh, 1}, view, upsideDown);
      continue;
    }
    // A camera's solids come first, so that on a camera that clears nothing lies beneath them.
    const bool onCleared = pass.clears && i == 0 && !pass.target->IsSmooth();
    m_drawCalls += m_meshes.Draw(view.solids, view, upsideDown,
                                 onCleared ? std::optional(MeshPass::Cleared{pass.target, cleared}) : std::nullopt);
  }
}

}  // namespace emberwick::engine
