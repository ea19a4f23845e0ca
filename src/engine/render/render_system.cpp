/*
 * Holds the enabled cameras and renderers and works out the orders in which they draw. A removed
 * renderer leaves a null in its slot, and the gaps are closed in bulk, so each renderer's m_slot
 * must match its index in the list.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace emberwick::engine {

RenderSystem& RenderSystem::Instance() { return World::Current().Service<RenderSystem>(); }

std::vector<RenderSystem::Pass> RenderSystem::Passes() const {
  std::vector<Camera*> bases = m_cameras;
  for (Camera* camera : m_cameras) {
    // A stacked camera draws within the pass list of its base, so it is no base itself.
    for (const Handle<Camera>& stacked : camera->Stack()) std::erase(bases, stacked.Get());
  }
  std::ranges::stable_sort(bases, {}, [](const Camera* camera) {
    // False sorts before true: cameras with a target come first, and overlays after the others.
    return std::tuple(camera->Target() == nullptr, camera->IsOverlay(), camera->Depth());
  });
  std::vector<Pass> passes;
  for (Camera* base : bases) {
    passes.push_back({base, !base->IsOverlay()});
    for (const Handle<Camera>& stacked : base->Stack()) {
      if (stacked && stacked->IsActiveAndEnabled()) passes.push_back({stacked.Get(), false});
    }
  }
  return passes;
}

void RenderSystem::Sort(std::vector<Renderer*>& renderers, const Camera& camera) {
  // A zero direction makes all depths equal, so orthographic cameras ignore distance.
  const Vec3 forward = camera.Orthographic() ? kZero : camera.GetNode()->Forward();
  std::ranges::sort(renderers, {}, [forward](const Renderer* renderer) {
    const float depth = glm::dot(forward, renderer->GetNode()->Position());
    // NaN would break the strict ordering that sorting relies on.
    return std::tuple(renderer->m_sortingOrder, renderer->m_renderQueue, std::isnan(depth) ? 0 : -depth,
                      renderer->m_enabledAt);
  });
}

void RenderSystem::Add(Camera& camera) { m_cameras.push_back(&camera); }
void RenderSystem::Remove(Camera& camera) { std::erase(m_cameras, &camera); }

void RenderSystem::Add(Renderer& renderer) {
  CloseGapsWhenMany();
  renderer.m_slot = m_renderers.size();
  renderer.m_enabledAt = ++m_enableCount;
  m_renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
  m_renderers[renderer.m_slot] = nullptr;
  ++m_gaps;
  CloseGapsWhenMany();
}

void RenderSystem::CloseGapsWhenMany() {
  // In a list of 10, 5 gaps stay and 6 are closed.
  if (m_walks > 0 || m_gaps * 2 <= m_renderers.size()) return;
  size_t kept = 0;
  for (Renderer* renderer : m_renderers) {
    if (!renderer) continue;
    renderer->m_slot = kept;
    m_renderers[kept++] = renderer;
  }
  m_renderers.resize(kept);
  m_gaps = 0;
}

}  // namespace emberwick::engine
