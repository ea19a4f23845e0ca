/*
 * Places the main camera from a rig node. While a VirtualCamera is enabled, the world's Cameras
 * phase calls its Apply, where a CameraFraming on the same node, if there is one, first moves that
 * node towards the target. The node's placement is then copied to the main camera.
 */
#include "engine/render/follow_camera.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace emberwick::engine {

Vec3 CameraFraming::Frame(Vec3 target, Vec3 forward, float deltaTime, bool snap) {
  // With a target at rest, the share closed depends on time and not on frame count: at damping
  // 0.15, three frames of 0.05 s close 63%, as one of 0.15 s does.
  m_framed = snap || m_damping <= 0 ? target : Lerp(m_framed, target, 1 - std::exp(-deltaTime / m_damping));
  return m_framed + m_offset - forward * m_distance;
}

void CameraFraming::Describe(Fields& fields) {
  fields.Add("distance", m_distance);
  fields.Add("damping", m_damping);
  fields.Add("offset", m_offset);
}

Node* VirtualCamera::Follow() const { return m_follow.Get(); }
Node* VirtualCamera::LookAt() const { return m_lookAt.Get(); }
void VirtualCamera::SetLookAt(Node* target) { m_lookAt = target; }

void VirtualCamera::SetFollow(Node* target) {
  m_follow = target;
  m_snap = true;
}

void VirtualCamera::Describe(Fields& fields) {
  fields.Add("follow", m_follow);
  fields.Add("lookAt", m_lookAt);
  fields.Add("fov", m_fieldOfView);
}

void VirtualCamera::OnEnabled() { World::Current().On(Phase::Cameras).Add({this, &VirtualCamera::Apply}); }
void VirtualCamera::OnDisabled() { World::Current().On(Phase::Cameras).Remove({this, &VirtualCamera::Apply}); }

void VirtualCamera::Apply() {
  Node& node = *GetNode();
  const Node* target = m_follow ? m_follow.Get() : m_lookAt.Get();
  if (auto* framing = node.GetComponent<CameraFraming>(); framing && target) {
    // The snap is used up only here, so it stays pending while there is no framing or target.
    node.SetPosition(
        framing->Frame(target->Position(), node.Forward(), Clock::Main().DeltaTime(), std::exchange(m_snap, false)));
  }
  Camera* camera = Camera::Main();
  if (!camera) return;
  camera->GetNode()->SetPosition(node.Position());
  camera->GetNode()->SetRotation(node.Rotation());
  camera->SetFieldOfView(m_fieldOfView);
}

}  // namespace emberwick::engine
