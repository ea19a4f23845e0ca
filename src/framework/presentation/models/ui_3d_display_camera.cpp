/*
 * Moves a displayed model's nodes onto the display layer just before a camera draws, and later
 * returns them to their earlier state. OnBeginCameraRendering walks the active nodes, and each one
 * with an enabled renderer receives a UI3DDisplayRecord holding its old values. Destroying a
 * record undoes the change, which happens when the camera component is disabled, when another
 * object is displayed, or when a node moves out from under the camera's node.
 */
#include "framework/presentation/models/ui_3d_display_camera.h"

#include "engine/render/render_system.h"

namespace emberwick::framework {

using engine::Node;
using engine::RenderSystem;

void UI3DDisplayRecord::Remember(engine::Renderer& renderer, Node* displayCamera) {
  m_render = &renderer;
  m_displayCamera = displayCamera;
  // Must be read before RecordRenderers calls SetLayer, or the display layer would be saved as the
  // original one.
  m_rendererLayer = GetNode()->Layer();
  m_rendererEnable = renderer.IsEnabled();
  m_rendererMainTexture = renderer.MainTexture();
  if (m_rendererMainTexture) {
    // If two renderers share a texture with bias 0, the first record saves 0 and the second saves
    // -5, so undoing them in reverse gives -5 and then 0.
    m_mipMapBias = m_rendererMainTexture->MipMapBias();
    m_rendererMainTexture->SetMipMapBias(kDisplayMipMapBias);
  }
}

void UI3DDisplayRecord::Release() {
  // Release can be called directly and again by OnDestroyed; a second pass would overwrite
  // whatever was set in between.
  if (m_isRestored) return;
  m_isRestored = true;
  if (m_rendererMainTexture) m_rendererMainTexture->SetMipMapBias(m_mipMapBias);
  m_rendererMainTexture.reset();
  // The texture's bias goes back ahead of this check, so it is restored even when the renderer is
  // gone.
  if (!m_render) return;
  m_render->SetEnabled(m_rendererEnable);
  GetNode()->SetLayer(m_rendererLayer);
}

void UI3DDisplayRecord::OnParentChanged() {
  if (!m_displayCamera || !GetNode()->IsWithin(m_displayCamera.Get())) DestroyComponent();
}

void UI3DDisplayCamera::SetDisplayObject(Node* displayObject) {
  // Has to run while m_displayObject still names the old model, because RestoreRenderers searches
  // beneath it.
  if (displayObject != GetDisplayObject()) RestoreRenderers();
  m_displayObject = displayObject;
}

void UI3DDisplayCamera::OnEnabled() {
  RenderSystem::Instance().BeginCameraRendering.Add({this, &UI3DDisplayCamera::OnBeginCameraRendering});
}

void UI3DDisplayCamera::OnDisabled() {
  RenderSystem::Instance().BeginCameraRendering.Remove({this, &UI3DDisplayCamera::OnBeginCameraRendering});
  RestoreRenderers();
}

void UI3DDisplayCamera::OnBeginCameraRendering(engine::Camera&) {
  if (m_displayObject) RecordRenderers(*m_displayObject);
}

void UI3DDisplayCamera::RecordRenderers(Node& node) {
  auto* renderer = node.GetComponent<engine::Renderer>();
  if (renderer && renderer->IsEnabled()) {
    // The record also marks a node as seen: later passes keep the first saved values and only set
    // the layer again.
    if (!node.GetComponent<UI3DDisplayRecord>()) node.AddComponent<UI3DDisplayRecord>()->Remember(*renderer, GetNode());
    node.SetLayer(m_displayLayer);
  }
  // Children are visited even when this node has no renderer, but an inactive child is skipped
  // with everything below it.
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i)->IsActiveSelf()) RecordRenderers(*node.Child(i));
  }
}

void UI3DDisplayCamera::RestoreRenderers() {
  if (!m_displayObject) return;
  // Newest first: of two renderers that share a picture, the first remembered its bias before the second changed it.
  auto records = m_displayObject->GetComponentsInChildren<UI3DDisplayRecord>();
  for (auto record = records.rbegin(); record != records.rend(); ++record) (*record)->DestroyComponent();
}

}  // namespace emberwick::framework
