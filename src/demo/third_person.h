// A third-person walker: keys move it relative to the camera, Left Shift runs, Space jumps, the mouse turns the view
// and the wheel draws it in or out. It stands on solid ground through a CharacterMover.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/component.h"

namespace emberwick::engine {
class Animator;
class OrbitCamera;
}  // namespace emberwick::engine

namespace emberwick::demo {

class PlayerController final : public engine::Component {
 public:
  float MoveSpeed = 2;
  float SprintSpeed = 5.335f;
  float RotationSmoothTime = 0.12f;
  float SpeedChangeRate = 10;
  float JumpHeight = 1.2f;
  float Gravity = -15;
  float JumpTimeout = 0.5f;
  float FallTimeout = 0.15f;
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.28f;
  engine::LayerMask GroundLayers = engine::kAllLayers;
  Handle<engine::Node> CinemachineCameraTarget;
  float TopClamp = 80;
  float BottomClamp = -80;
  float MouseSensitivity = 200;
  float CameraDistance = 3;
  float CameraDistanceRatio = 5;
  float CameraDistanceMin = 2;
  float CameraDistanceMax = 8;
  float cameraDistanceLerpSpeed = 1;

  bool Grounded = true;
  float Speed() const { return m_speed; }
  float VerticalVelocity() const { return m_verticalVelocity; }

 protected:
  void OnStarted() override;

 private:
  void OnFrame() override;
  void OnFixedStep() override;
  void OnLateFrame() override;
  void JumpAndGravity(float step);
  void GroundedCheck();
  void Move(float step);

  Handle<engine::CharacterMover> m_mover;
  Handle<engine::Animator> m_animator;
  Handle<engine::OrbitCamera> m_follow;
  float m_targetYaw = 0;
  float m_targetPitch = 20;  // A little from above, to begin with.
  float m_targetDistance = 3;
  float m_speed = 0;
  float m_animationBlend = 0;
  float m_targetRotation = 0;
  float m_rotationVelocity = 0;
  float m_verticalVelocity = 0;
  float m_terminalVelocity = 53;
  bool isRun = false;
  bool isJump = false;
  float m_jumpTimeoutDelta = 0;
  float m_fallTimeoutDelta = 0;
};

}  // namespace emberwick::demo
