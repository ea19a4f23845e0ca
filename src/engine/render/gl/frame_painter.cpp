#include "engine/render/gl/frame_painter.h"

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

}  // namespace

int FramePainter::Paint(bool smooth) {
  GpuTexture::UploadOneWaiting();
  if (!m_screen || m_screen->Width() != Screen::Width() || m_screen->Height() != Screen::Height()) {
    m_screen = Texture::RenderTarget(Screen::Width(), Screen::Height());
  }
  const Framebuffer& screen = GpuTexture::FramebufferOf(*m_screen, smooth);
  screen.BindForDrawing();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  m_drawCalls = 0;
  RenderSystem& system = RenderSystem::Instance();
  for (const auto [camera, clears] : system.Passes()) {
    system.BeginCameraRendering.Emit(*camera);
    const Framebuffer& target = camera->Target() ? GpuTexture::FramebufferOf(*camera->Target(), true) : screen;
    target.BindForDrawing();
    PaintCamera(*camera, clears);
    if (&target != &screen) target.Resolve();
  }
  screen.Resolve();
  return m_drawCalls;
}

void FramePainter::PaintCamera(const Camera& camera, bool clears) {
  const View view(camera);
  const Color background = camera.Background();
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
  if (clears) glClear(GL_COLOR_BUFFER_BIT);

  const Mat4 upsideDown = Mat4(glm::mat3(1, 0, 0, 0, -1, 0, 0, 0, 1)) * view.worldToClip;
  bool depthCleared = false;
  const auto drawMeshes = [&](std::span<const MeshRenderer* const> meshes) {
    if (!std::exchange(depthCleared, true)) glClear(GL_DEPTH_BUFFER_BIT);
    m_drawCalls += m_meshes.Draw(meshes, view, upsideDown);
  };
  const Vec2 size = camera.PixelSize();
  const auto drawBatch = [&] {
    m_drawCalls += m_quads.Draw(m_batch, upsideDown, static_cast<int>(size.y), !view.solids.empty());
    m_batch.Begin(view.worldToClip, size);
  };

  if (!view.solids.empty()) drawMeshes(view.solids);
  m_batch.Begin(view.worldToClip, size);
  AddShadowsAndHalos(view, m_batch);
  for (Renderer* renderer : view.blended) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
      drawBatch();
      drawMeshes({&mesh, 1});
      continue;
    }
    m_batch.SetTransform(Mat4(1));
    renderer->Draw(m_batch, camera);
  }
  drawBatch();
}

}  // namespace emberwick::engine
