// A view of the world, drawn to the screen or to a texture.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace emberwick::engine {

struct ViewRay {
  Vec3 origin;
  Vec3 direction;
};

// Spelt in a template as a list of layers, or as layers to leave out: "Default;Player", "-UI".
struct LayerSet {
  friend void ReadValue(std::string_view text, LayerSet& layers);

  LayerMask mask = kAllLayers;
};

// Looks along its node's forward axis; the node's scale is ignored. Screen points are pixels from the bottom left.
// Cameras with a target draw first and overlays last, otherwise by rising depth; each is followed by its stack.
class Camera : public Component {
 public:
  // The enabled screen camera of lowest depth that is not an overlay; null when there is none.
  static Camera* Main();

  bool Orthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  // Half the height of an orthographic view, in world units.
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size; }
  // Vertical, in degrees.
  float FieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
  float NearClipPlane() const { return m_near; }
  float FarClipPlane() const { return m_far; }
  void SetClipPlanes(float nearPlane, float farPlane);

  // One bit for each layer that this camera sees.
  LayerMask CullingMask() const { return m_culling.mask; }
  void SetCullingMask(LayerMask mask) { m_culling.mask = mask; }
  bool Sees(int layer) const { return (m_culling.mask & MaskOf(layer)) != 0; }

  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  Color Background() const { return m_background; }
  void SetBackground(Color color) { m_background = color; }
  // An overlay keeps the picture beneath it. So does any camera while it is drawn as part of a stack.
  bool IsOverlay() const { return m_overlay; }
  void SetOverlay(bool overlay) { m_overlay = overlay; }
  // The cameras drawn over this one's picture, in order.
  std::vector<Handle<Camera>>& Stack() { return m_stack; }

  // A Texture::RenderTarget, or null for the screen.
  const TexturePtr& Target() const { return m_target; }
  void SetTarget(TexturePtr target) { m_target = std::move(target); }
  // The size of the target or of the screen.
  Vec2 PixelSize() const;

  Mat4 WorldToClip() const;
  // z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // As a screen point, with the view running from 0 to 1.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  ViewRay ScreenPointToRay(Vec2 screen) const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Half the width and height of the view at this distance.
  Vec2 HalfExtentAt(float distance) const;

  bool m_orthographic = false;
  bool m_overlay = false;
  float m_orthographicSize = 5;
  float m_fieldOfView = 40;
  float m_near = 0.3f;
  float m_far = 500;
  LayerSet m_culling;
  int m_depth = 0;
  Color m_background{0, 0, 0, 0};
  TexturePtr m_target;
  std::vector<Handle<Camera>> m_stack;
};

}  // namespace emberwick::engine
