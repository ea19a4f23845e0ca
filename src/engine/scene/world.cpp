#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/paced_freeing.h"
#include "engine/scene/template.h"

namespace emberwick::engine {
namespace {

constexpr double kSteppedFrame = 1.0 / 60;
constexpr double kTimeSlack = 1e-6;
// What a frame frees of the objects retired so far, the oldest first. A blow on a crowd or the removal of its bodies
// retires tens of thousands of objects in one frame, and freeing them then would make it many times as long as any
// other; the rest are dead already and wait a few frames more. A screen's or a battle's usual frame retires far fewer.
constexpr size_t kFreedPerFrame = 1024;

// A frame that has itself retired more than a frame frees has done a crowd's teardown already: it frees only what
// waited from before it, and what it retired waits, in its order, for the frames after it, which have little else to
// do. Any other frame frees as much as a frame may.
size_t FreedThisFrame(size_t waitingBefore) {
  const size_t waiting = RetiredWaiting();
  const size_t retiredNow = waiting - std::min(waiting, waitingBefore);
  return retiredNow > kFreedPerFrame ? std::min(waitingBefore, kFreedPerFrame) : kFreedPerFrame;
}

World* current = nullptr;

Node* FindActive(Node& node, std::string_view name, std::string_view rest) {
  if (!node.IsActiveSelf()) return nullptr;
  if (node.Name() == name) {
    if (Node* found = node.Find(rest)) return found;
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node* found = FindActive(*node.Child(i), name, rest)) return found;
  }
  return nullptr;
}

size_t CountTree(const Node& node) {
  size_t count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountTree(*node.Child(i));
  return count;
}

}  // namespace

World::World() {
  if (current) throw std::logic_error("a world already exists");
  current = this;
}

World::~World() {
  // Tearing one thing down can bring another into being.
  do {
    DestroyAllNodes();
    m_routines.Clear();
    m_assets.Clear();
    FreeRetired();
    if (m_services.empty()) continue;
    const std::unique_ptr<Object> newest = std::move(m_services.back().second);
    m_services.pop_back();
    m_foundServices.fill({});
  } while (!m_services.empty() || !m_roots.empty());
  FreeRetired();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::RunFrame() {
  const size_t waitingBefore = RetiredWaiting();
  Clock::Main().BeginFrame();
  RunFixedSteps();
  m_assets.DeliverCompletions();
  On(Phase::Network).Emit();
  On(Phase::Input).Emit();
  m_ticks.RunStartHooks();
  m_ticks.RunFrame();
  m_routines.Resume(RunningRoutine::Moment::Update);
  On(Phase::Tweens).Emit();
  On(Phase::Animation).Emit();
  m_ticks.RunLateFrame();
  DestroyDueNodes();
  On(Phase::Cameras).Emit();
  On(Phase::Layout).Emit();
  On(Phase::Draw).Emit();
  m_routines.Resume(RunningRoutine::Moment::EndOfFrame);
  On(Phase::Sending).Emit();
  FreeRetiredUpTo(FreedThisFrame(waitingBefore));
}

void World::RunFixedSteps() {
  Clock& clock = Clock::Main();
  m_fixedTimeOwed += clock.DeltaTime();
  clock.SetInFixedStep(true);
  for (; m_fixedTimeOwed + kTimeSlack >= Clock::kFixedDeltaTime; m_fixedTimeOwed -= Clock::kFixedDeltaTime) {
    m_ticks.RunFixedStep();
    On(Phase::Physics).Emit();
    m_routines.Resume(RunningRoutine::Moment::FixedStep);
    DestroyDueNodes();
  }
  clock.SetInFixedStep(false);
}

void World::StepFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Clock::Main().Step(kSteppedFrame);
    RunFrame();
  }
}

void World::StepSeconds(double seconds) { StepFrames(ToInt(std::round(seconds / kSteppedFrame))); }

Object* World::FindService(std::type_index type) const {
  // In one statically linked program a type has one name, so comparing addresses is enough.
  const char* name = type.name();
  constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
  auto& home = m_foundServices[(reinterpret_cast<uintptr_t>(name) * kSpread) >> 60];
  if (home.first == name) return home.second;
  // One whose place another holds lies in a free one: the places are searched before the list, whose every entry
  // reads its type's record. A frame in which hundreds of units fall asks for a dozen services in turn.
  for (const auto& [foundName, found] : m_foundServices) {
    if (foundName == name) return found;
  }
  for (const auto& [own, service] : m_services) {
    if (own.name() != name) continue;
    const auto free = std::ranges::find(m_foundServices, nullptr, &std::pair<const char*, Object*>::first);
    auto& place = home.first && free != m_foundServices.end() ? *free : home;
    place = {name, service.get()};
    return place.second;
  }
  return nullptr;
}

std::vector<Node*> World::Roots() const {
  std::vector<Node*> roots;
  for (const auto& root : m_roots) roots.push_back(root.get());
  return roots;
}

Node* World::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (const auto& root : m_roots) {
    if (Node* found = FindActive(*root, path.substr(0, slash), rest)) return found;
  }
  return nullptr;
}

Node* World::LoadScene(const Template& scene) {
  for (Node* root : Roots()) {
    if (!root->IsPersistent()) root->Destroy();
  }
  m_sceneName = scene.Name();
  return scene.Instantiate();
}

void World::LoadSceneAsync(std::string address, Delegate<void(bool)> done) {
  m_assets.Defer([this, address = std::move(address), done = std::move(done)] {
    const auto scene = m_assets.Load<Template>(address);
    if (scene) LoadScene(*scene);
    done(scene != nullptr);
  });
}

void World::DestroyAllNodes() {
  while (!m_roots.empty()) m_roots.back()->Destroy();
}

void World::Quit() { std::exchange(m_onQuit, {}).Emit(); }

size_t World::NodeCount() const {
  size_t count = 0;
  for (const auto& root : m_roots) count += CountTree(*root);
  return count;
}

void World::DestroyLater(Node& node, float gameSeconds) {
  m_doomed.push_back({&node, Clock::Main().GameTime() + gameSeconds - kTimeSlack});
}

void World::DestroyDueNodes() {
  const double now = Clock::Main().GameTime();
  for (size_t i = 0; i < m_doomed.size(); ++i) {
    if (m_doomed[i].node && m_doomed[i].gameTime <= now) m_doomed[i].node->Destroy();
  }
  std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.node; });
}

}  // namespace emberwick::engine
