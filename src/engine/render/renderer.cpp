/*
 * Enters a renderer in the render system while it is enabled, and by default queues it among the
 * blended ones of each view.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {

void Renderer::AddTo(View& view) { view.blended.push_back(this); }
void Renderer::Describe(Fields& fields) { fields.Add("order", m_sortingOrder); }
void Renderer::OnEnabled() { RenderSystem::Instance().Add(*this); }
void Renderer::OnDisabled() { RenderSystem::Instance().Remove(*this); }

}  // namespace emberwick::engine
