#include "engine/scene/node.h"

namespace emberwick::engine {
namespace {

// Every change of a local transform or of a parent, anywhere. The scene lives on one thread.
uint64_t transformChanges = 1;

// An axis that is scaled to nothing has no inverse; it keeps the fallback.
Vec3 Unscale(Vec3 vector, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? fallback[axis] : vector[axis] / scale[axis];
  return vector;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  m_position = position;
  InvalidateMatrix();
}

void Node::SetLocalRotation(const Quat& rotation) {
  m_rotation = rotation;
  InvalidateMatrix();
}

void Node::SetLocalScale(Vec3 scale) {
  m_scale = scale;
  InvalidateMatrix();
}

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

Vec3 Node::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::SetForward(Vec3 direction) {
  if (Normalized(direction) != kZero) SetRotation(LookRotation(direction));
}

void Node::SetParentKeepingWorld(Node* parent) {
  if (parent == m_parent) return;
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SetParent(parent);
  SetPosition(position);
  SetRotation(rotation);
  SetLocalScale(parent ? Unscale(scale, parent->WorldScale(), m_scale) : scale);
}

const Mat4& Node::LocalToWorld() const {
  if (m_checkedAt == transformChanges) return m_localToWorld;
  const Mat4* parent = m_parent ? &m_parent->LocalToWorld() : nullptr;
  const uint64_t parentVersion = m_parent ? m_parent->m_version : 0;
  if (m_localChanged || parentVersion != m_parentVersion) {
    const Mat4 local = ComposeMatrix(m_position, m_rotation, m_scale);
    m_localToWorld = parent ? *parent * local : local;
    m_parentVersion = parentVersion;
    m_localChanged = false;
    ++m_version;
  }
  m_checkedAt = transformChanges;
  return m_localToWorld;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
  return Unscale(glm::conjugate(m_rotation) * (inParent - m_position), m_scale, kZero);
}

void Node::InvalidateMatrix() {
  m_localChanged = true;
  ++transformChanges;
}

}  // namespace emberwick::engine
