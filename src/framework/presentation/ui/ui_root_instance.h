// The persistent root of the interface: its camera and its canvases.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::framework {

class UIRootInstance : public engine::Component {
 public:
  // The first one made. Throws before the start scene has loaded.
  static UIRootInstance& Instance() { return *s_instance; }

  engine::Camera* UICamera() const { return m_uiCamera.Get(); }
  // Holds the panels.
  engine::Canvas* Canvas() const { return m_canvas.Get(); }
  engine::RectTransform* CanvasRect() const { return RectOf(m_canvas); }
  // Hold the unit heads, and their spares.
  engine::Canvas* HudCanvas() const { return m_hudCanvas.Get(); }
  engine::RectTransform* HudCanvasRect() const { return RectOf(m_hudCanvas); }
  engine::Canvas* HudCacheCanvas() const { return m_hudCacheCanvas.Get(); }
  engine::RectTransform* HudCacheCanvasRect() const { return RectOf(m_hudCacheCanvas); }

 private:
  void OnCreated() override;
  static engine::RectTransform* RectOf(const Handle<engine::Canvas>& canvas) {
    return canvas ? &canvas->GetRect() : nullptr;
  }

  static inline Handle<UIRootInstance> s_instance;

  Handle<engine::Camera> m_uiCamera;
  Handle<engine::Canvas> m_canvas;
  Handle<engine::Canvas> m_hudCanvas;
  Handle<engine::Canvas> m_hudCacheCanvas;
};

}  // namespace emberwick::framework
