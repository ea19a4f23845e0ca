#include "framework/presentation/effects/particle_system_base.h"

#include <algorithm>
#include <deque>

#include "engine/scene/world.h"
#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/scene/unit_pool.h"

namespace emberwick::framework {
namespace {

using engine::Animator;
using engine::Node;
using engine::ParticleSystem;

// The cycle of an effect whose particle systems have none.
constexpr float kDefaultCycle = 3;

template <class T>
std::vector<T*> Living(const std::vector<Handle<T>>& handles) {
  std::vector<T*> living;
  for (const Handle<T>& handle : handles) {
    if (handle) living.push_back(handle.Get());
  }
  return living;
}

// Setting a layer changes no tree, so the children are walked in place.
void SetLayerOfActiveChildren(Node& node, int layer) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.Child(i);
    if (!child->IsActiveSelf()) continue;
    child->SetLayer(layer);
    SetLayerOfActiveChildren(*child, layer);
  }
}

}  // namespace

// The units that wait for their templates, in the order in which they asked. The completion that stands for one
// carries only its ticket, which a completion holds without an allocation of its own: a blow on a crowd asks for
// hundreds at once. Completions come in the order they were asked for, so the one due is at the front, behind those
// whose completions were dropped.
class ParticleSystemUnitBase::Awaited final : public Object {
 public:
  uint64_t Add(ParticleSystemUnitBase& unit) {
    m_units.push_back({++m_lastTicket, &unit, unit.m_requests});
    return m_lastTicket;
  }

  void Deliver(uint64_t ticket) {
    while (!m_units.empty() && m_units.front().ticket < ticket) m_units.pop_front();
    if (m_units.empty() || m_units.front().ticket != ticket) return;
    const Waiting due = std::move(m_units.front());
    m_units.pop_front();
    // Not when the unit has gone, nor when it has asked again since.
    if (due.unit && due.unit->m_requests == due.request) due.unit->Arrive();
  }

 private:
  struct Waiting {
    uint64_t ticket;
    Handle<ParticleSystemUnitBase> unit;
    uint32_t request;
  };

  std::deque<Waiting> m_units;
  uint64_t m_lastTicket = 0;
};

// The world's own, kept at hand.
ParticleSystemUnitBase::Awaited& ParticleSystemUnitBase::AwaitedUnits() {
  static Handle<Awaited> known;
  if (!known) known = &engine::World::Current().Service<Awaited>();
  return *known;
}

void ParticleSystemUnitBase::InitResource(std::string resourceName, CreateCallback action) {
  ReleaseCreater();
  m_awaited = std::move(resourceName);
  m_onArrival = std::move(action);
  ++m_requests;
  engine::World::Current().Assets().Defer([ticket = AwaitedUnits().Add(*this)] { AwaitedUnits().Deliver(ticket); });
}

void ParticleSystemUnitBase::PrepareAhead() {
  if (m_prepared || GetNode()->IsActiveInHierarchy()) return;
  engine::AssetCatalogue& assets = engine::World::Current().Assets();
  // A template that is missing is left to report itself when it is asked for.
  if (!assets.Has<engine::Template>(ResourceName())) return;
  const auto loaded = assets.Load<engine::Template>(ResourceName());
  // One whose top is inactive would not be enabled by its arrival.
  if (!loaded || !loaded->Root().IsActiveSelf()) return;
  Node* instance = loaded->Instantiate(GetNode());
  OnPreparedAhead(*instance);
  instance->SetActive(false);
  m_prepared = instance;
}

Node* ParticleSystemUnitBase::TakePrepared() {
  Node* prepared = std::exchange(m_prepared, {}).Get();
  if (!prepared) return nullptr;
  // A new instance would be enabled on arrival: one made ahead stands in for it only where it is enabled too.
  if (prepared->Parent() == GetNode() && GetNode()->IsActiveInHierarchy() && m_awaited == ResourceName()) {
    return prepared;
  }
  prepared->Destroy();
  return nullptr;
}

void ParticleSystemUnitBase::Arrive() {
  Node* prepared = TakePrepared();
  auto creater = std::make_unique<GameObjectResourceParticleCreater>(
      std::move(m_awaited), GetNode(), Delegate<>{this, &GameUnitBaseNew::Create}, std::move(m_onArrival));
  GameObjectResourceParticleCreater& made = *creater;
  AdoptCreater(std::move(creater));
  prepared ? made.Show(*prepared) : made.LoadNow();
}

std::vector<ParticleSystem*> ParticleSystemBase::Particles() const { return Living(m_particles); }

void ParticleSystemBase::OnStarted() {
  if (const Node* parent = GetNode()->Parent()) m_layer = parent->Layer();
  InitResource(ResourceName(), {this, &ParticleSystemBase::Complete});
}

void ParticleSystemBase::Complete(bool state, Node* obj) {
  m_isLoaded = state;
  if (!state) return;
  obj->SetLocalScale(kOne);
  Gather(*obj);
  OnParticlesGathered();
  if (m_isLoop) {
    if (m_maxTime == 0) m_maxTime = kDefaultCycle;
    // An end scheduled for an effect that is already back in its pool would cut its next use short.
    if (GetNode()->IsActiveSelf()) AutoRemoveByLoopOnce();
  }
  SetLayer(m_layer, true);
  SetScale(m_scale);
  AdjustSortOrder(m_sortOrder);
  DoPlay();
}

void ParticleSystemBase::OnPreparedAhead(Node& instance) {
  // The unit holds nothing else beneath it, so these are what its arrival would find.
  Find(m_particlesAhead, m_animatorsAhead);
  m_gatheredAhead = &instance;
}

void ParticleSystemBase::Find(std::vector<Handle<ParticleSystem>>& particles,
                              std::vector<Handle<Animator>>& animators) const {
  const auto foundParticles = GetNode()->GetComponentsInChildren<ParticleSystem>();
  const auto foundAnimators = GetNode()->GetComponentsInChildren<Animator>();
  particles.assign(foundParticles.begin(), foundParticles.end());
  animators.assign(foundAnimators.begin(), foundAnimators.end());
}

void ParticleSystemBase::Gather(const Node& instance) {
  if (std::exchange(m_gatheredAhead, {}) == &instance) {
    m_particles = std::move(m_particlesAhead);
    m_animators = std::move(m_animatorsAhead);
  } else {
    Find(m_particles, m_animators);
  }
  m_particlesAhead.clear();
  m_animatorsAhead.clear();
  m_maxTime = 0;
  // All that were found count, as they were found.
  for (const Handle<ParticleSystem>& found : m_particles) {
    ParticleSystem* system = found.Peek();
    if (!system) continue;
    m_maxTime = std::max(m_maxTime, system->Duration());
    if (m_renderQueue > 0) system->SetRenderQueue(m_renderQueue);
  }
}

void ParticleSystemBase::DoPlay(float speed, PlayCallback playCallback) {
  m_speed = speed;
  if (playCallback) m_playCallback = std::move(playCallback);
  for (ParticleSystem* system : LivingParticles()) {
    system->SetPlaybackSpeed(speed);
    system->Play(false);
  }
  for (Animator* animator : LivingAnimators()) {
    animator->SetSpeed(speed);
    animator->Replay();
  }
  EnableAnimators(true);
  if (m_isLoaded) m_playCallback(this);
}

void ParticleSystemBase::Pause() {
  for (ParticleSystem* system : LivingParticles()) system->Pause(false);
  EnableAnimators(false);
}

void ParticleSystemBase::Resume() {
  for (ParticleSystem* system : LivingParticles()) system->Play(false);
  EnableAnimators(true);
}

void ParticleSystemBase::Stop() {
  for (ParticleSystem* system : LivingParticles()) system->Stop(false);
  EnableAnimators(false);
}

void ParticleSystemBase::EnableAnimators(bool enabled) {
  for (Animator* animator : LivingAnimators()) animator->SetEnabled(enabled);
}

void ParticleSystemBase::Remove() {
  ReturnToPool();
  CancelTimeTasks();
  m_autoRemove = false;
  m_sortOrder = 0;
  m_playCallback = {};
  OnPlayEndHandler = {};
}

void ParticleSystemBase::ReturnToPool() { PoolManager::Instance().Free<ParticleSystemBase>(ResourceName(), this); }

void ParticleSystemBase::AutoRemoveByTime(float time) {
  m_timeTask.push_back(TimeTaskManager::Instance().AddTask({this, &ParticleSystemBase::EndByTime}, time));
}

void ParticleSystemBase::AutoRemoveByLoopOnce() {
  m_isLoop = true;
  // Also when the template arrived during an earlier use that did not ask for a cycle.
  if (m_isLoaded) AutoRemoveByTime(m_maxTime > 0 ? m_maxTime : kDefaultCycle);
}

void ParticleSystemBase::EndByTime() {
  OnPlayEndHandler();
  EffectManager::Instance().Remove(this);
}

void ParticleSystemBase::OnFrame() {
  if (!m_autoRemove || !HasFinished()) return;
  m_autoRemove = false;
  OnPlayEndHandler();
  RemoveWhenDead();
}

void ParticleSystemBase::RemoveWhenDead() { EffectManager::Instance().Remove(this); }

bool ParticleSystemBase::HasFinished() const {
  const auto isPlaying = [](const Animator* animator) { return animator->CurrentState().normalizedTime < 1; };
  return m_isLoaded && std::ranges::none_of(LivingParticles(), &ParticleSystem::IsAlive) &&
         std::ranges::none_of(LivingAnimators(), isPlaying);
}

void ParticleSystemBase::CancelTimeTasks() {
  // Emptied first, for a task may reach back as it goes; the list keeps its room for the effect's next use.
  std::vector<Handle<TimeTask>> tasks = std::exchange(m_timeTask, {});
  for (const Handle<TimeTask>& task : tasks) {
    if (task) task->Destroy();
  }
  tasks.clear();
  if (m_timeTask.empty()) m_timeTask = std::move(tasks);
}

void ParticleSystemBase::OnDestroyed() {
  if (auto* manager = ParticleSystemManager::Existing()) manager->Destroy(this);
  CancelTimeTasks();
  m_playCallback = {};
  ParticleSystemUnitBase::OnDestroyed();
}

void ParticleSystemBase::LockMesh(Node* go, Vec3 offset) {
  if (!emberwick::IsAlive(go)) return;
  GetNode()->SetParent(go);
  GetNode()->SetLocalPosition(offset);
  GetNode()->SetLocalRotation(kNoRotation);
  GetNode()->SetLocalScale(kOne);
}

void ParticleSystemBase::LockMesh(const Component* target, Vec3 offset) {
  if (emberwick::IsAlive(target)) LockMesh(target->GetNode(), offset);
}

void ParticleSystemBase::SetScale(float scale) {
  m_scale = scale;
  SetScale(Vec3(scale));
}

void ParticleSystemBase::SetScale(Vec3 scale) {
  GetNode()->SetLocalScale(scale);
  if (!ScalesParticles()) return;
  for (ParticleSystem* system : LivingParticles()) system->GetNode()->SetLocalScale(scale);
}

void ParticleSystemBase::SetLayer(int layer, bool includeSubObject) {
  m_layer = layer;
  GetNode()->SetLayer(layer);
  if (includeSubObject) SetLayerOfActiveChildren(*GetNode(), layer);
}

void ParticleSystemBase::AdjustSortOrder(int initSortOrder) {
  m_sortOrder = initSortOrder;
  for (ParticleSystem* system : LivingParticles()) system->SetSortingOrder(initSortOrder);
  if (!m_particles.empty()) return;
  for (auto* mesh : GetNode()->GetComponentsInChildren<engine::MeshRenderer>()) mesh->SetSortingOrder(initSortOrder);
}

}  // namespace emberwick::framework
