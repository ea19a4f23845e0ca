#include "engine/scene/node.h"

#include <cstring>
#include <utility>

namespace emberwick::engine {
namespace {

// Every change that may have left a matrix stale other than its node's own: of a place in the tree, and of a transform
// that a child's matrix was composed from. The scene lives on one thread.
uint64_t transformChanges = 1;

// An axis that is scaled to nothing has no inverse; it keeps the fallback.
Vec3 Unscale(Vec3 vector, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? fallback[axis] : vector[axis] / scale[axis];
  return vector;
}

// Setting what a node already holds leaves its matrix and every reader's check alone. Bits and not values are
// compared, so that a zero that changes its sign still counts as a change.
template <class T>
bool SameBits(const T& held, const T& given) {
  return std::memcmp(&held, &given, sizeof(T)) == 0;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  if (SameBits(m_position, position)) return;
  m_position = position;
  MarkLocalChanged();
}

void Node::SetLocalRotation(const Quat& rotation) {
  if (SameBits(m_rotation, rotation)) return;
  m_rotation = rotation;
  MarkLocalChanged();
}

void Node::SetLocalScale(Vec3 scale) {
  if (SameBits(m_scale, scale)) return;
  m_scale = scale;
  MarkLocalChanged();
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

// A matrix found current at the present count was found so against its parent, which has been marked as read since: so
// no node up the chain has changed since then without raising the count.
const Mat4& Node::LocalToWorld() const {
  if (m_checkedAt == transformChanges && !m_localChanged) return m_localToWorld;
  const Mat4* parent = nullptr;
  uint32_t parentVersion = 0;
  if (m_parent) {
    parent = &m_parent->LocalToWorld();
    parentVersion = m_parent->m_version;
    m_parent->m_readByChild = true;
  }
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

// A node whose matrix no child has read since it last changed leaves every other reader's check alone, so that
// moving a unit whose model nobody reads costs the other units' reads nothing.
void Node::MarkLocalChanged() {
  m_localChanged = true;
  if (std::exchange(m_readByChild, false)) ++transformChanges;
}

void Node::InvalidateMatrix() {
  m_localChanged = true;
  m_readByChild = false;
  ++transformChanges;
}

}  // namespace emberwick::engine
