// Walks a figure over solid ground: moves as told, stands on the solid colliders beneath it, and says whether it
// stands on something.
#pragma once

#include "engine/physics/collider.h"

namespace emberwick::engine {

class CharacterMover final : public Component {
 public:
  // Moves by `motion`, but never down into a solid collider of the ground layers; then checks the ground.
  void Move(Vec3 motion);
  // Whether a sphere of `GroundedRadius` at the feet, raised by minus `GroundedOffset`, touches solid ground.
  bool CheckGround();
  bool IsGrounded() const { return m_grounded; }

  LayerMask GroundLayers() const { return m_groundLayers; }
  void SetGroundLayers(LayerMask layers) { m_groundLayers = layers; }
  float GroundedOffset() const { return m_groundedOffset; }
  float GroundedRadius() const { return m_groundedRadius; }
  void SetGroundCheck(float offset, float radius) {
    m_groundedOffset = offset;
    m_groundedRadius = radius;
  }

  void Describe(Fields& fields) override;

 private:
  LayerMask m_groundLayers = kAllLayers;
  float m_groundedOffset = -0.14f;
  float m_groundedRadius = 0.28f;
  // How far above its feet the mover looks for the ground it may step up on.
  float m_stepHeight = 0.3f;
  bool m_grounded = false;
};

}  // namespace emberwick::engine
