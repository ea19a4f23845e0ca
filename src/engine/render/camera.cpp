/*
 * Converts between world space, the view and pixels. HalfExtentAt is the shared base: the matrix,
 * the point conversions and the rays take the size of the view from it, so they agree on what is
 * visible. An enabled camera is registered with the RenderSystem, and Main searches the passes
 * that come from there.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/display/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {

void ReadValue(std::string_view text, LayerSet& layers) {
  // The first character picks the starting set: "-UI" takes one layer from all of them,
  // "Default;Player" adds two to none. An empty text leaves no layer at all.
  layers.mask = text.starts_with('-') ? kAllLayers : 0;
  if (text.empty()) return;
  for (const std::string& name : Split(text, ';')) {
    layers.mask = name.starts_with('-') ? layers.mask & ~MaskOf(ParseLayer(name.substr(1)))
                                        : layers.mask | MaskOf(ParseLayer(name));
  }
}

Camera* Camera::Main() {
  for (const auto [camera, clears] : RenderSystem::Instance().Passes()) {
    if (clears && !camera->Target()) return camera;
  }
  return nullptr;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  m_near = nearPlane;
  m_far = farPlane;
}

Vec2 Camera::PixelSize() const { return m_target ? Vec2(m_target->Width(), m_target->Height()) : Screen::Size(); }

Vec2 Camera::HalfExtentAt(float distance) const {
  const Vec2 pixels = PixelSize();
  // An orthographic view ignores the distance. With a size of 5 on a 540 by 960 screen the result
  // is (2.8125, 5).
  const float height = m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * kDegToRad / 2);
  return {height * pixels.x / pixels.y, height};
}

Mat4 Camera::WorldToClip() const {
  const Vec2 half = HalfExtentAt(m_near);
  const Mat4 projection = m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
  // The inverse of the node's turn and position, with the scale left at one. The offset has to be
  // turned too, because the matrix rotates before it moves.
  const Quat unturn = glm::conjugate(GetNode()->Rotation());
  return projection * ComposeMatrix(unturn * -GetNode()->Position(), unturn, kOne);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (world - GetNode()->Position());
  const Vec2 half = HalfExtentAt(local.z);
  // In perspective the view has no extent at distance 0, so a point level with the camera gets the
  // centre instead of a division by zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 local((Vec2(screen) / PixelSize() * 2.f - 1.f) * HalfExtentAt(screen.z), screen.z);
  return GetNode()->Position() + GetNode()->Rotation() * local;
}

ViewRay Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, m_near});
  // Orthographic rays run parallel; perspective ones spread, so theirs is aimed at the same pixel
  // on the far plane.
  return {origin, m_orthographic ? GetNode()->Forward() : Normalized(ScreenToWorldPoint({screen, m_far}) - origin)};
}

void Camera::Describe(Fields& fields) {
  fields.Add("orthographic", m_orthographic);
  fields.Add("size", m_orthographicSize);
  fields.Add("fov", m_fieldOfView);
  fields.Add("near", m_near);
  fields.Add("far", m_far);
  fields.Add("layers", m_culling);
  fields.Add("depth", m_depth);
  fields.Add("background", m_background);
  fields.Add("overlay", m_overlay);
  fields.Add("stack", m_stack);
}

void Camera::OnEnabled() { RenderSystem::Instance().Add(*this); }
void Camera::OnDisabled() { RenderSystem::Instance().Remove(*this); }

}  // namespace emberwick::engine
