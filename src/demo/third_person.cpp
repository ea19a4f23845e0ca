/*
 * Turns keys, mouse and wheel into a walking figure and a camera that follows it. Frames collect
 * input, fixed steps move the body, and late frames turn the view. Move steers relative to the yaw
 * that the last late frame left, and a fixed step applies jump and gravity against the ground
 * state found in the step before. OpenThirdPerson builds the stage, the hero and the orbit camera
 * that the controller looks for when it starts.
 */
#include "demo/third_person.h"

#include <cmath>

#include "demo/scenes.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/render/display/input.h"
#include "engine/render/follow_camera.h"
#include "engine/render/orbit_camera.h"
#include "engine/scene/world.h"

namespace emberwick::demo {
namespace {

// To three decimals, a half going to the even one.
float RoundToThousandths(float value) { return std::nearbyint(value * 1000) / 1000; }

// Takes off one turn at most: 370 becomes 10, while 360 itself stays. It relies on angles that
// change by less than a turn between calls.
float WrapOnce(float angle) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return angle;
}

}  // namespace

void PlayerController::OnStarted() {
  m_animator = GetNode()->GetComponent<engine::Animator>();
  m_mover = GetNode()->GetOrAddComponent<engine::CharacterMover>();
  m_mover->SetGroundLayers(GroundLayers);
  m_mover->SetGroundCheck(GroundedOffset, GroundedRadius);
  const auto orbits = engine::World::Current().FindAll<engine::OrbitCamera>();
  if (!orbits.empty()) m_follow = orbits.front();
  m_jumpTimeoutDelta = JumpTimeout;
  m_fallTimeoutDelta = FallTimeout;
  m_targetDistance = CameraDistance;
  engine::Input::Instance().SetCursorLocked(true);
}

void PlayerController::OnFrame() {
  const engine::Input& input = engine::Input::Instance();
  isRun = input.IsKeyHeld(engine::Key::Shift);
  // The press is latched, since a fixed step need not run in the frame that saw it; only a step
  // off the ground clears it.
  if (input.WasKeyPressed(engine::Key::Space)) isJump = true;
  for (const engine::InputEvent& event : input.Events()) {
    if (event.type != engine::InputEvent::Type::Wheel) continue;
    m_targetDistance =
        std::clamp(m_targetDistance - event.wheel * CameraDistanceRatio, CameraDistanceMin, CameraDistanceMax);
  }
}

void PlayerController::OnFixedStep() {
  const float step = Clock::Main().DeltaTime();
  JumpAndGravity(step);
  GroundedCheck();
  Move(step);
}

void PlayerController::JumpAndGravity(float step) {
  engine::Animator* animator = m_animator.Get();
  if (Grounded) {
    m_fallTimeoutDelta = FallTimeout;
    if (animator) {
      animator->SetBool("Jump", false);
      animator->SetBool("FreeFall", false);
    }
    // Without this, gravity would pile up while standing, and walking off a ledge would start at
    // that speed.
    if (m_verticalVelocity < 0) m_verticalVelocity = -2;
    if (isJump && m_jumpTimeoutDelta <= 0) {
      // The take-off speed that reaches JumpHeight under Gravity: sqrt(2 * 1.2 * 15) = 6 with the
      // defaults.
      m_verticalVelocity = std::sqrt(-2 * JumpHeight * Gravity);
      if (animator) animator->SetBool("Jump", true);
    }
    if (m_jumpTimeoutDelta >= 0) m_jumpTimeoutDelta -= step;
  } else {
    // The wait is refilled in the air, so it runs from the landing on; a press made on the ground
    // meanwhile is kept and served when it ends.
    m_jumpTimeoutDelta = JumpTimeout;
    if (m_fallTimeoutDelta >= 0) {
      m_fallTimeoutDelta -= step;
    } else if (animator) {
      animator->SetBool("FreeFall", true);
    }
    isJump = false;
  }
  if (m_verticalVelocity < m_terminalVelocity) m_verticalVelocity += Gravity * step;
}

void PlayerController::GroundedCheck() {
  Grounded = m_mover->CheckGround();
  if (engine::Animator* animator = m_animator.Get()) animator->SetBool("Grounded", Grounded);
}

void PlayerController::Move(float step) {
  const engine::Input& input = engine::Input::Instance();
  const Vec2 stick{input.HorizontalAxis(), input.VerticalAxis()};
  const float magnitude = std::min(glm::length(stick), 1.f);
  const float targetSpeed = magnitude > 0 ? (isRun ? SprintSpeed : MoveSpeed) : 0;
  const float share = std::min(step * SpeedChangeRate, 1.f);
  if (std::abs(m_speed - targetSpeed) > 0.1f) {
    // At a step of 0.02 the share is 0.2, so a walk from rest goes 0.4, 0.72 and on, until it is
    // within 0.1 of 2 and snaps to it.
    m_speed = RoundToThousandths(Lerp(m_speed, targetSpeed * magnitude, share));
  } else {
    m_speed = targetSpeed;
  }
  m_animationBlend = Lerp(m_animationBlend, targetSpeed, share);
  if (m_animationBlend < 0.01f) m_animationBlend = 0;

  engine::Node& node = *GetNode();
  if (magnitude > 0) {
    // Zero is straight ahead of the camera: a stick of (1, 0) gives 90 degrees, and the view's yaw
    // is added to that.
    m_targetRotation = std::atan2(stick.x, stick.y) * kRadToDeg + m_targetYaw;
    const float yaw =
        DampAngle(ToEuler(node.Rotation()).y, m_targetRotation, m_rotationVelocity, RotationSmoothTime, step);
    node.SetRotation(FromYaw(yaw));
  }
  // This uses the goal angle, not the damped yaw, so the figure heads the new way while still
  // turning, and after release it coasts along the last heading.
  const Vec3 heading = FromYaw(m_targetRotation) * kForward;
  m_mover->Move(heading * (m_speed * step) + kUp * (m_verticalVelocity * step));
  if (engine::Animator* animator = m_animator.Get()) {
    animator->SetFloat("Speed", m_animationBlend);
    animator->SetFloat("MotionSpeed", magnitude);
  }
}

void PlayerController::OnLateFrame() {
  const float deltaTime = Clock::Main().DeltaTime();
  CameraDistance = Lerp(CameraDistance, m_targetDistance, std::min(deltaTime * cameraDistanceLerpSpeed, 1.f));
  const Vec2 mouse = engine::Input::Instance().PointerDelta();
  m_targetYaw = WrapOnce(m_targetYaw + mouse.x * MouseSensitivity * deltaTime);
  m_targetPitch = std::clamp(WrapOnce(m_targetPitch - mouse.y * MouseSensitivity * deltaTime), BottomClamp, TopClamp);
  if (engine::Node* target = CinemachineCameraTarget.Get())
    target->SetRotation(FromEuler({m_targetPitch, m_targetYaw, 0}));
  if (engine::OrbitCamera* follow = m_follow.Get()) {
    follow->SetDistance(CameraDistance);
    follow->SetAngles(m_targetPitch, m_targetYaw);
  }
}

void OpenThirdPerson(engine::World& world) {
  engine::Node& stage = OpenStage(world, "ThirdPerson", 30);
  engine::Node& hero = Add(stage,
                           "Hero pos=0,0,0\n"
                           "  +MeshRenderer\n"
                           "    cylinder at=0,0.6,0 size=0.6,1.2,0.6 color=#C05C40\n"
                           "    ball at=0,1.4,0 size=0.5 color=#E8C8A0\n"
                           "    box at=0,1.4,0.25 size=0.2,0.1,0.1 color=#1B1830\n"
                           "  CameraTarget pos=0,1.4,0\n");
  auto* controller = hero.AddComponent<PlayerController>();
  controller->CinemachineCameraTarget = hero.Find("CameraTarget");
  Add(stage, "Step pos=4,0.15,4 +BoxCollider size=3,0.3,3 solid\n  +MeshRenderer\n    box size=3,0.3,3 color=#B8AC98");
  engine::Node* eye = engine::World::Current().Find("MainCamera");
  // The controller takes the first OrbitCamera it finds in OnStarted, so this one must be in the
  // world by then.
  auto* orbit = eye->AddComponent<engine::OrbitCamera>();
  orbit->SetTarget(&hero);
  orbit->SetTargetOffset({0, 1.4f, 0});
  orbit->SetDistance(controller->CameraDistance);
}

}  // namespace emberwick::demo
