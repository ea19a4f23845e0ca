/*
 * Turns the input axes into a damped velocity on the ground, moves and turns the node by it, and
 * adds a hop to the height. The frame step eases the velocity, signals whether the node moves,
 * places and turns it, and reads the keys last. Space reaches the hop through SpaceAction, to
 * which the component binds itself while enabled, so other listeners can share the key.
 */
#include "demo/movers.h"

#include <cmath>

#include "demo/scenes.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/display/input.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::demo {
namespace {

// Compared with the squared speed, so it stands for 0.1 units a second.
constexpr float kMoving = 0.01f;
constexpr float kHopHeight = 1;

}  // namespace

// A hop under way and the listeners of the signals are left as they are.
void KPlayerMove::Reset() {
  InputForward = ForwardMode::Camera;
  RotatePlayer = true;
  Speed = 5;
  VelocityDamping = 0.5f;
  JumpTime = 1;
  m_currentVleocity = {0, 0, 0};
}

void KPlayerMove::OnEnabled() {
  // The height at this moment is the ground that hops rise from and return to.
  m_restY = GetNode()->Position().y;
  // Bound once, however often it is enabled.
  SpaceAction.Remove({this, &KPlayerMove::Jump});
  SpaceAction.Add({this, &KPlayerMove::Jump});
}

void KPlayerMove::OnDisabled() { SpaceAction.Remove({this, &KPlayerMove::Jump}); }

Vec3 KPlayerMove::ForwardReference() const {
  switch (InputForward) {
    case ForwardMode::Camera: {
      const engine::Camera* camera = engine::Camera::Main();
      return camera ? camera->GetNode()->Forward() : kForward;
    }
    case ForwardMode::Player: return GetNode()->Forward();
    case ForwardMode::World: return kForward;
  }
  return kForward;
}

void KPlayerMove::OnFrame() {
  const engine::Input& input = engine::Input::Instance();
  const float deltaTime = Clock::Main().DeltaTime();
  const Vec3 flat = Flat(ForwardReference());
  // A reference that points almost straight up or down leaves no usable direction on the ground,
  // so the frame ends before movement, hop and keys.
  if (glm::length(flat) < 0.1f) return;
  const Vec3 forward = Normalized(flat);
  // Forward turned a quarter about the vertical: (0, 0, 1) gives (1, 0, 0).
  const Vec3 right{forward.z, 0, -forward.x};
  const Vec3 target = (right * input.HorizontalAxis() + forward * input.VerticalAxis()) * Speed;

  m_currentVleocity += ExponentialDamp(target - m_currentVleocity, VelocityDamping, deltaTime);
  const float speed = SqrLength(m_currentVleocity);
  // The signals repeat every frame, not only on a change: MoveActionEnd keeps firing while the
  // node rests.
  if (speed > kMoving) {
    MoveAction.Emit();
  } else if (speed < kMoving) {
    MoveActionEnd.Emit();
  }

  engine::Node& node = *GetNode();
  Vec3 place = node.Position() + m_currentVleocity * deltaTime;
  if (m_jumpTime >= 0) {
    m_jumpTime += deltaTime;
    // With a JumpTime of 1, half a second in is the top, one unit above m_restY. The cap at 1 ends
    // the hop at the rest height even if the frame overshoots.
    const float done = std::min(m_jumpTime / JumpTime, 1.f);
    place.y = m_restY + kHopHeight * std::sin(done * kPi);
    if (done >= 1) m_jumpTime = -1;
  }
  node.SetPosition(place);

  if (RotatePlayer && speed > kMoving) {
    Vec3 facing = m_currentVleocity;
    // Backing up keeps the face forward.
    if (InputForward == ForwardMode::Player && glm::dot(facing, forward) < 0) facing = -facing;
    const Quat goal = LookRotation(Flat(facing));
    // Closes 99% of the turn in VelocityDamping seconds whatever the frame rate: at 0.5, a frame
    // of 0.25 s takes a share of 1 - 0.01^0.5 = 0.9.
    const float share = VelocityDamping > 0 ? 1 - std::pow(0.01f, deltaTime / VelocityDamping) : 1;
    node.SetRotation(Slerp(node.Rotation(), goal, share));
  }

  if (input.WasKeyPressed(engine::Key::Space)) SpaceAction.Emit();
  if (input.WasKeyPressed(engine::Key::Enter)) EnterAction.Emit();
}

void KPlayerMove::Jump() {
  // A press in mid-hop is ignored, so the arc is never restarted in the air.
  if (m_jumpTime < 0) m_jumpTime = 0;
}

void OpenMovers(engine::World& world) {
  engine::Node& stage = OpenStage(world, "Movers", 40);
  engine::Node* walker = &Add(stage,
                              "Walker\n"
                              "  +MeshRenderer\n"
                              "    cylinder at=0,0.5,0 size=0.7,1,0.7 color=#D08040\n"
                              "    box at=0,0.75,0.35 size=0.3,0.2,0.3 color=#1B1830\n");
  walker->AddComponent<KPlayerMove>();
  for (int i = -2; i <= 2; ++i) {
    Add(stage, "Marker\n  +MeshRenderer\n    box size=0.4 color=#B8AC98").SetPosition({i * 4.f, 0.2f, 6});
  }
}

}  // namespace emberwick::demo
