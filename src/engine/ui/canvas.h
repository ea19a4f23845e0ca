// Draws a branch of interface nodes as one renderer, and finds what lies under a point of it.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::engine {

// A root canvas is one with a camera, which must be orthographic: it fills that camera's view, scaled so that the whole
// design size fits. A canvas beneath a root takes its branch out of the one above and sorts it, for the eye and for
// the pointer, by its own order among canvases, particles and sprites. It can be added and destroyed at any time.
// Group alpha reaches into it; masks do not. Nothing is drawn or hit that is not beneath a root.
class Canvas final : public Renderer {
 public:
  Canvas() { HearParentChanges(); }

  // The root canvas on or above the node, or null.
  static Canvas* RootOf(const Node& node);

  Camera* UICamera() const { return m_camera.Get(); }
  void SetUICamera(Camera* camera);
  RectTransform& GetRect() const { return *m_rect; }
  // Of a root: pixels to the canvas unit.
  float ScaleFactor() const;
  // Of a root: follows the camera's size and place. The interface system calls it every frame.
  void FitToCamera();

  // The topmost node of this canvas's own branch that stops the pointer at the screen point, or null.
  Node* HitTest(Vec2 screen) const;

  void Draw(Batch2D& batch, const Camera& camera) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { JoinRootLayer(); }

 private:
  void JoinRootLayer();

  Handle<Camera> m_camera;
  Handle<RectTransform> m_rect;
  Vec2 m_designSize{1080, 1920};
  float m_planeDistance = 100;
};

}  // namespace emberwick::engine
