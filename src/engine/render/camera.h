// A view of the world, drawn to the screen or to a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace emberwick::engine {

struct ViewRay {
  Vec3 origin;
  Vec3 direction;
};

// Looks along its node's forward axis; the node's scale is ignored. Screen points are pixels from the bottom left.
// Cameras with a target draw first, then the others by rising depth, each followed by its stack.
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
  uint32_t CullingMask() const { return m_cullingMask; }
  void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
  bool Sees(int layer) const { return (m_cullingMask >> layer & 1) != 0; }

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
  uint32_t m_cullingMask = ~0u;
  int m_depth = 0;
  Color m_background{0, 0, 0, 0};
  TexturePtr m_target;
  std::vector<Handle<Camera>> m_stack;
};

}  // namespace emberwick::engine
