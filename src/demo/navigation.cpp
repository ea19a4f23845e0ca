/*
 * Runs a walked unit and its chaser on a navigation mesh, and builds the ground, the pillar and
 * both units. The walked unit shifts its own node from the keys; the chaser measures the distance
 * at each fixed step and switches between an agent that walks and an obstacle that stands.
 */
#include "demo/navigation.h"

#include "demo/scenes.h"
#include "engine/base/clock.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_shapes.h"
#include "engine/render/display/input.h"
#include "engine/scene/world.h"

namespace emberwick::demo {
namespace {

constexpr float kNearSquared = 4;
constexpr float kMainSpeed = 3.5f;

}  // namespace

void ZEnimyUnit::OnStarted() {
  m_agent = GetNode()->GetOrAddComponent<engine::NavAgent>();
  m_agent->SetStoppingDistance(0);
  m_obstacle = GetNode()->GetOrAddComponent<engine::NavObstacle>();
  m_obstacle->SetSize({1, 2, 1});
  m_obstacle->SetCarving(true);
  m_obstacle->SetEnabled(false);
}

void ZEnimyUnit::OnFixedStep() {
  engine::Node* target = Target.Get();
  engine::NavAgent* agent = m_agent.Get();
  engine::NavObstacle* obstacle = m_obstacle.Get();
  // Until the start has filled the handles, or once the target has gone, the step does nothing and
  // Status stays as it was.
  if (!target || !agent || !obstacle) return;
  // Squares are compared, so 4 means two units. In the demo the units begin 16 apart, 256 against
  // 4, which sets off the chase from Status 0.
  const bool near = SqrLength(target->Position() - GetNode()->Position()) <= kNearSquared;
  if (Status == 1) {
    if (near) {
      // The agent goes off before the obstacle comes on, because a carving obstacle cuts the mesh
      // just where the unit stands; the way back runs in the opposite order.
      agent->SetEnabled(false);
      obstacle->SetEnabled(true);
      Status = 0;
    } else {
      // Set afresh at each step, as the target keeps moving.
      agent->SetDestination(target->Position());
    }
  } else if (!near) {
    obstacle->SetEnabled(false);
    agent->SetEnabled(true);
    agent->SetDestination(target->Position());
    Status = 1;
  }
}

void ZMainUnit::OnStarted() {
  m_agent = GetNode()->GetOrAddComponent<engine::NavAgent>();
  m_agent->SetSpeed(kMainSpeed);
}

void ZMainUnit::OnFrame() {
  const engine::Input& input = engine::Input::Instance();
  const Vec3 step = Vec3(input.HorizontalAxis(), 0, input.VerticalAxis()) * (Clock::Main().DeltaTime() * kMainSpeed);
  // The agent puts the node back on the mesh after the updates.
  GetNode()->SetPosition(GetNode()->Position() + step);
}

void OpenNavigation(engine::World& world) {
  engine::Node& stage = OpenStage(world, "Navigation", 30);
  Add(stage, "Walkable +NavGround size=30,30");
  Add(stage,
      "Pillar pos=0,0,3 +NavBlocker radius=1.2\n  +MeshRenderer\n    cylinder at=0,1,0 size=2.4,2,2.4 color=#B8AC98");
  engine::Node& player =
      Add(stage, "Player pos=0,0,8\n  +MeshRenderer\n    cylinder at=0,0.5,0 size=0.8,1,0.8 color=#5C7CC0");
  player.AddComponent<ZMainUnit>();
  engine::Node& enemy =
      Add(stage, "Enemy pos=0,0,-8\n  +MeshRenderer\n    cylinder at=0,0.5,0 size=0.8,1,0.8 color=#C05C40");
  enemy.AddComponent<ZEnimyUnit>()->Target = &player;
}

}  // namespace emberwick::demo
