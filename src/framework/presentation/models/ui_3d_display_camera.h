// Keeps a displayed model on a layer that only its own camera sees, and puts it back afterwards.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace emberwick::framework {

// Remembers how a renderer's node was before it was displayed, and restores that when it is destroyed.
class UI3DDisplayRecord : public engine::Component {
 public:
  UI3DDisplayRecord() { HearParentChanges(); }

  // Its picture is sampled from its sharpest levels while it is shown, whatever size the display draws it at.
  static constexpr float kDisplayMipMapBias = -5;

  void Remember(engine::Renderer& renderer, engine::Node* displayCamera);
  // Puts back what Remember changed, once; destroying the record does the same.
  void Release();

 protected:
  void OnDestroyed() override { Release(); }
  void OnParentChanged() override;

 private:
  Handle<engine::Renderer> m_render;
  Handle<engine::Node> m_displayCamera;
  int m_rendererLayer = engine::kDefaultLayer;
  bool m_rendererEnable = true;
  engine::TexturePtr m_rendererMainTexture;
  float m_mipMapBias = 0;
  bool m_isRestored = false;
};

// Sits on the display camera's node. It looks the model over before every drawing, so parts may come and go.
class UI3DDisplayCamera : public engine::Component {
 public:
  engine::Node* GetDisplayObject() const { return m_displayObject.Get(); }
  // Restores the previous model.
  void SetDisplayObject(engine::Node* displayObject);
  int GetDisplayLayer() const { return m_displayLayer; }
  void SetDisplayLayer(int layer) { m_displayLayer = layer; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnBeginCameraRendering(engine::Camera& camera);
  void RecordRenderers(engine::Node& node);
  void RestoreRenderers();

  Handle<engine::Node> m_displayObject;
  int m_displayLayer = engine::kDefaultLayer;
};

}  // namespace emberwick::framework
