/*
 * Moves a node by a given motion, lifts it onto ground within step height and then tests for
 * ground at its feet.
 */
#include "engine/physics/character_mover.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

void CharacterMover::Move(Vec3 motion) {
  Node& node = *GetNode();
  Vec3 next = node.Position() + motion;
  const Vec3 lookout = next + kUp * m_stepHeight;
  float highest = -std::numeric_limits<float>::max();
  // The sphere's lowest point is at the new feet. With a step height of 0.3 and feet at 0, a top
  // at 0.2 lifts them to 0.2, while one at 0.5 leaves them.
  for (const Collider* ground : Physics::Instance().OverlapSphere(lookout, m_stepHeight, m_groundLayers, true)) {
    const Volume volume = ground->WorldVolume();
    highest = std::max(highest, volume.center.y + volume.Reach().y);
  }
  if (next.y < highest && highest <= lookout.y) next.y = highest;
  node.SetPosition(next);
  CheckGround();
}

bool CharacterMover::CheckGround() {
  // With -0.14 the centre lies 0.14 above the feet, and a radius of 0.28 reaches 0.14 below them.
  const Vec3 feet = GetNode()->Position() - kUp * m_groundedOffset;
  return m_grounded = !Physics::Instance().OverlapSphere(feet, m_groundedRadius, m_groundLayers, true).empty();
}

void CharacterMover::Describe(Fields& fields) {
  fields.Add("groundedOffset", m_groundedOffset);
  fields.Add("groundedRadius", m_groundedRadius);
}

}  // namespace emberwick::engine
