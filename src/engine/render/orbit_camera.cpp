/*
 * Keeps a node at a fixed distance from its target and turned towards it. The setters only store
 * values; Place turns them into a position and rotation.
 */
#include "engine/render/orbit_camera.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

Node* OrbitCamera::Target() const { return m_target.Get(); }

void OrbitCamera::SetTarget(Node* target) { m_target = target; }

void OrbitCamera::SetAngles(float pitch, float yaw) {
  m_pitch = pitch;
  m_yaw = yaw;
}

void OrbitCamera::Place() {
  Node* target = m_target.Get();
  // Without a target the node stays where it is.
  if (!target) return;
  const Vec3 focus = target->Position() + m_offset;
  const Quat turn = FromEuler({m_pitch, m_yaw, 0});
  // Steps back from the focus along the line of sight.
  GetNode()->SetPosition(focus - turn * kForward * m_distance);
  GetNode()->SetRotation(turn);
}

void OrbitCamera::Describe(Fields& fields) {
  fields.Add("yaw", m_yaw);
  fields.Add("pitch", m_pitch);
  fields.Add("distance", m_distance);
  fields.Add("targetOffset", m_offset);
}

}  // namespace emberwick::engine
