#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

// An agent farther than this from the mesh was put there on purpose.
constexpr float kSnapDistance = 2.f;
// The share of an overlap that is undone in a second, and the fastest that a crowd can shove anybody.
constexpr float kStiffness = 15.f;
constexpr float kMaxPushSpeed = 5.f;
// Less than the clearance, so that even a long frame cannot push an agent through a blocker.
constexpr float kMaxPushStep = kNavClearance / 2;

Vec3 PushStep(Vec2 push, float seconds) {
  const Vec3 wanted = Vec3(push.x, 0.f, push.y) * std::min(kStiffness * seconds, 1.f);
  return MoveTowards(kZero, wanted, std::min(kMaxPushSpeed * seconds, kMaxPushStep));
}

// A push rebounds from an edge. If it merely stopped there, a crowd would press its outer members into one dense row.
Vec3 Pushed(const NavMesh& mesh, const Vec3& place, const Vec3& step) {
  const Vec3 wanted = place + step;
  const Vec3 reached = mesh.NearestPoint(wanted, kNavClearance).value_or(place);
  const Vec3 rebound = Flat(reached - wanted);
  return rebound != kZero && mesh.Contains(reached + rebound) ? reached + rebound : reached;
}

}  // namespace

const NavMesh& Navigation::Mesh() {
  Navigation& self = Instance();
  if (std::exchange(self.m_shapesChanged, false)) self.Bake();
  if (std::exchange(self.m_obstaclesChanged, false)) self.Carve();
  return self.m_mesh;
}

Navigation& Navigation::Instance() { return World::Current().Service<Navigation>(); }

Navigation::Navigation() { World::Current().On(Phase::Animation).Add({this, &Navigation::MoveAgents}); }

void Navigation::Add(NavObstacle& obstacle) {
  m_obstacles.push_back(&obstacle);
  OnObstaclesChanged();
}

void Navigation::Remove(NavObstacle& obstacle) {
  std::erase(m_obstacles, &obstacle);
  OnObstaclesChanged();
}

void Navigation::Bake() {
  NavGeometry all;
  for (const Node* root : World::Current().Roots()) {
    if (!root->IsActiveSelf()) continue;
    NavGeometry part = NavGeometryOf(*root);
    std::ranges::move(part.ground, std::back_inserter(all.ground));
    std::ranges::move(part.blockers, std::back_inserter(all.blockers));
  }
  m_mesh = NavMesh();
  console::Guard("navigation mesh", [&] { m_mesh = NavMesh(std::move(all)); });
  OnObstaclesChanged();
}

void Navigation::Carve() {
  std::vector<NavOutline> carvings;
  for (const NavObstacle* obstacle : m_obstacles) {
    if (obstacle->Cuts()) carvings.push_back(obstacle->WorldOutline());
  }
  m_mesh.SetCarvings(std::move(carvings));
}

void Navigation::MoveAgents() {
  const float seconds = Clock::Main().DeltaTime();
  if (m_agents.empty() || seconds <= 0.f) return;
  const NavMesh& mesh = Mesh();

  m_crowd.clear();
  m_bodies.clear();
  for (NavAgent* agent : m_agents) {
    agent->Walk(seconds);
    const auto place = mesh.NearestPoint(agent->GetNode()->Position(), kSnapDistance);
    if (!place) continue;
    m_crowd.push_back({agent->GetNode(), *place});
    m_bodies.push_back({{place->x, place->z}, agent->Radius(), agent->Mass()});
  }

  m_separation.Solve(m_bodies);
  for (size_t i = 0; i < m_crowd.size(); ++i) {
    auto [node, place] = m_crowd[i];
    const Vec3 step = PushStep(m_bodies[i].push, seconds);
    if (step != kZero) place = Pushed(mesh, place, step);
    if (place != node->Position()) node->SetPosition(place);
  }
}

void RegisterNavigationComponents(ComponentRegistry& registry) { registry.Add<NavGround, NavBlocker, NavObstacle>(); }

}  // namespace emberwick::engine
