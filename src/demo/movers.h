// Walks its node with the keys, relative to the camera, to itself or to the world, and hops on Space.
#pragma once

#include "engine/base/maths.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace emberwick::demo {

class KPlayerMove final : public engine::Component {
 public:
  enum class ForwardMode { Camera = 0, Player = 1, World = 2 };

  // Back to the settings' defaults, at rest.
  void Reset();
  Vec3 Velocity() const { return m_currentVleocity; }

  ForwardMode InputForward = ForwardMode::Camera;
  bool RotatePlayer = true;
  float Speed = 5;
  float VelocityDamping = 0.5f;
  float JumpTime = 1;
  Signal<> SpaceAction;
  Signal<> EnterAction;
  Signal<> MoveAction;
  Signal<> MoveActionEnd;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFrame() override;
  Vec3 ForwardReference() const;
  void Jump();

  Vec3 m_currentVleocity{0, 0, 0};
  float m_restY = 0;
  // Seconds into the hop, or below 0 while on the ground.
  float m_jumpTime = -1;
};

}  // namespace emberwick::demo
