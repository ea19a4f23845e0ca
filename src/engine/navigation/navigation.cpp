#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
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
// How many agents ahead the walk asks for a node's memory, and for the ground under a step handed over.
constexpr size_t kLookAhead = 8;
constexpr size_t kGroundAhead = 4;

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

// The walk reads each agent's node, and nodes lie anywhere on the heap: so it asks for one's memory a few agents before
// it gets there, and the fetches overlap.
void Prefetch(const Node* node) { PrefetchBytes(node, sizeof(Node)); }

}  // namespace

const NavMesh& Navigation::Mesh() {
  Navigation& self = Instance();
  if (std::exchange(self.m_shapesChanged, false)) self.Bake();
  if (std::exchange(self.m_obstaclesChanged, false)) self.Carve();
  return self.m_mesh;
}

Navigation& Navigation::Instance() { return World::Current().Service<Navigation>(); }

Navigation::Navigation() { World::Current().On(Phase::Animation).Add({this, &Navigation::MoveAgents}); }

// An agent that outlives the crowd, while the world is torn down, then leaves nothing behind.
Navigation::~Navigation() {
  for (const Slot& slot : m_slots) {
    if (!slot.agent) continue;
    slot.agent->m_crowd = nullptr;
    slot.agent->m_slot = NavAgent::kUnlisted;
  }
}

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

void Navigation::Add(NavAgent& agent) {
  agent.m_crowd = this;
  agent.m_slot = static_cast<uint32_t>(m_slots.size());
  m_slots.push_back({.agent = &agent, .node = agent.GetNode()});
  Relist(agent);
}

// The slot stays empty until the next walk, so that the others keep their numbers for steps handed over meanwhile.
void Navigation::Remove(NavAgent& agent) {
  Slot& slot = m_slots[agent.m_slot];
  if (slot.steps) {
    const Start start = StartOf(slot, 0.f);
    Place(slot, start, start.at);
  }
  slot = {};
  agent.m_crowd = nullptr;
  agent.m_slot = NavAgent::kUnlisted;
  m_hasGaps = true;
}

void Navigation::Relist(const NavAgent& agent) {
  Slot& slot = m_slots[agent.m_slot];
  slot.radius = agent.m_radius;
  slot.mass = agent.m_mass;
  slot.walks = agent.Walks();
}

void Navigation::HoldStep(uint32_t slot, const Vec3& position, const Vec3& forward) {
  Slot& held = m_slots[slot];
  if (!std::exchange(held.steps, true)) {
    held.heldFrom = held.node->Position();
    held.heldPosition = held.node->LocalPosition();
    held.heldRotation = held.node->LocalRotation();
  }
  held.stepTo = position;
  held.forward = forward;
}

void Navigation::CloseGaps() {
  m_hasGaps = false;
  std::erase_if(m_slots, [](const Slot& slot) { return slot.agent == nullptr; });
  for (uint32_t i = 0; i < m_slots.size(); ++i) m_slots[i].agent->m_slot = i;
}

Navigation::Start Navigation::StartOf(Slot& slot, float seconds) {
  const Node& node = *slot.node;
  Start start;
  if (std::exchange(slot.steps, false)) {
    // Whoever moved or turned the node after the step was handed over did so later, and keeps that.
    const bool moved = node.LocalPosition() != slot.heldPosition;
    start.was = moved ? node.Position() : slot.heldFrom;
    start.at = moved ? start.was : slot.stepTo;
    start.turns = node.LocalRotation() == slot.heldRotation;
    start.forward = slot.forward;
  } else {
    start.was = start.at = node.Position();
  }
  if (!slot.walks || seconds <= 0.f) return start;

  NavAgent& agent = *slot.agent;
  const Vec3 walked = agent.Walk(seconds, start.at);
  slot.walks = agent.Walks();
  if (walked == start.at) return start;
  if (agent.m_updateRotation) {
    start.turns = true;
    start.forward = Flat(walked - start.at);
  }
  start.at = walked;
  return start;
}

void Navigation::Place(Slot& slot, const Start& start, const Vec3& place) {
  Node& node = *slot.node;
  if (start.turns) node.SetForward(start.forward);
  if (place != start.was) node.SetPosition(place);
}

void Navigation::MoveAgents() {
  if (m_hasGaps) CloseGaps();
  const float seconds = Clock::Main().DeltaTime();
  if (m_slots.empty()) return;
  if (seconds <= 0.f) {
    // Nobody walks or gives way, but the steps handed over are still taken.
    for (Slot& slot : m_slots) {
      const Start start = StartOf(slot, seconds);
      if (start.at != start.was || start.turns) Place(slot, start, start.at);
    }
    return;
  }
  const NavMesh& mesh = Mesh();

  m_crowd.clear();
  m_bodies.clear();
  for (uint32_t i = 0; i < m_slots.size(); ++i) {
    if (i + kLookAhead < m_slots.size()) Prefetch(m_slots[i + kLookAhead].node);
    // Where an agent stands on the mesh is kept by squares of ground, which lie as far apart as the agents do.
    if (i + kGroundAhead < m_slots.size() && m_slots[i + kGroundAhead].steps) {
      mesh.Prefetch(m_slots[i + kGroundAhead].stepTo);
    }
    Slot& slot = m_slots[i];
    const Start start = StartOf(slot, seconds);
    const auto place = mesh.NearestPoint(start.at, kSnapDistance);
    if (!place) {
      Place(slot, start, start.at);
      continue;
    }
    m_crowd.push_back({i, start, *place});
    m_bodies.push_back({{place->x, place->z}, slot.radius, slot.mass});
  }

  m_separation.Solve(m_bodies);
  m_steps.resize(m_crowd.size());
  for (size_t i = 0; i < m_crowd.size(); ++i) m_steps[i] = PushStep(m_bodies[i].push, seconds);
  for (size_t i = 0; i < m_crowd.size(); ++i) {
    if (i + kLookAhead < m_crowd.size()) Prefetch(m_slots[m_crowd[i + kLookAhead].slot].node);
    // The ground under a push is looked up as the one under a step is, and lies as far from the next one.
    if (i + kGroundAhead < m_crowd.size() && m_steps[i + kGroundAhead] != kZero) {
      mesh.Prefetch(m_crowd[i + kGroundAhead].place + m_steps[i + kGroundAhead]);
    }
    const OnMesh& member = m_crowd[i];
    Vec3 place = member.place;
    const Vec3 step = m_steps[i];
    if (step != kZero) place = Pushed(mesh, place, step);
    Place(m_slots[member.slot], member.start, place);
  }
}

void RegisterNavigationComponents(ComponentRegistry& registry) { registry.Add<NavGround, NavBlocker, NavObstacle>(); }

}  // namespace emberwick::engine
