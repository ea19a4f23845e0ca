/*
 * Turns each collider's local measures into a world volume and enters the collider with Physics
 * while it is enabled. WorldVolume places the centre and rotation, then leaves the extents to the
 * Shape of the derived class. Nothing is cached, so a moved node counts at the next call.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {

Volume Collider::WorldVolume() const {
  const Node& node = *GetNode();
  Volume volume{node.TransformPoint(m_center), node.Rotation()};
  // Absolute, so that a mirrored node does not yield negative extents.
  Shape(glm::abs(node.WorldScale()), volume);
  return volume;
}

Collider::Listeners& Collider::Listening() {
  if (!m_listening) m_listening = std::make_unique<Listeners>();
  return *m_listening;
}

void Collider::Describe(Fields& fields) {
  fields.Add("center", m_center);
  fields.Add("solid", m_solid);
}

void Collider::OnEnabled() { Physics::Instance().Add(*this); }

void Collider::OnDisabled() { Physics::Instance().Remove(*this); }

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", m_radius);
}

void SphereCollider::Shape(const Vec3& scale, Volume& volume) const {
  // A sphere stays one under uneven scale: radius 0.5 at scale (1, 2, 1) becomes 1.
  volume.radius = std::abs(m_radius) * std::max({scale.x, scale.y, scale.z});
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("size", m_size);
}

void BoxCollider::Shape(const Vec3& scale, Volume& volume) const {
  volume.halfExtents = glm::abs(m_size) * scale / 2.f;
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", m_radius);
  fields.Add("height", m_height);
}

void CapsuleCollider::Shape(const Vec3& scale, Volume& volume) const {
  volume.radius = std::abs(m_radius) * std::max(scale.x, scale.z);
  // Half the straight part between the caps: height 2 and radius 0.5 leave 0.5. A height below
  // both caps gives 0, which is a sphere.
  volume.halfExtents.y = std::max(0.f, m_height * scale.y / 2.f - volume.radius);
}

}  // namespace emberwick::engine
