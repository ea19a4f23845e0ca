/*
 * Takes effects out of pools by name, starts them, and lists those of the scene so that they can
 * be paused, resumed, stopped or removed singly or together. The Play overloads meet in Start,
 * which lists an effect before playing it; interface effects come from a pool of their own and
 * stay off the list. An effect's m_tracks counts its entries in m_set and m_gaps counts the
 * emptied ones, so both must change with the list. Removal drops the entry first and only then
 * stops the effect. EffectManager forwards here and hangs what it plays under its own node.
 */
#include "framework/presentation/effects/particle_system_manager.h"

#include <algorithm>

#include "framework/presentation/scene/node_extensions.h"
#include "framework/presentation/scene/unit_pool.h"

namespace emberwick::framework {
namespace {

constexpr char kSpawnIsNull[] = "Pool {0} spawn is null.";

template <class T, class Pools>
T* SpawnFrom(const std::string& name) {
  T* effect = Pools::Instance().template Spawn<T>(name);
  if (!effect) KLog::Debug(kSpawnIsNull, name);
  return effect;
}

ParticleSystemBase* Spawn(const std::string& name) { return SpawnFrom<ParticleSystemBase, PoolManager>(name); }

}  // namespace

ParticleSystemBase* ParticleSystemManager::Play(const std::string& name, PlayCallback playCallBack) {
  return Start(Spawn(name), 1, std::move(playCallBack));
}

ParticleSystemBase* ParticleSystemManager::Play(const std::string& name, float speed) {
  return Start(Spawn(name), speed);
}

ParticleSystemBase* ParticleSystemManager::Play(const std::string& name, float speed, float size) {
  ParticleSystemBase* effect = Spawn(name);
  if (effect) effect->SetScale(size);
  return Start(effect, speed);
}

ParticleSystemBase* ParticleSystemManager::Play(const std::string& name, float speed, float size, int layer) {
  ParticleSystemBase* effect = Play(name, speed, size);
  // A failed spawn is logged twice, at debug level by SpawnFrom and as an error here.
  effect ? effect->SetLayer(layer, true) : KLog::Error(kSpawnIsNull, name);
  return effect;
}

ParticleSystemBase* ParticleSystemManager::Start(ParticleSystemBase* effect, float speed, PlayCallback callback) {
  // A failed spawn ends here, and its callback is dropped uncalled.
  if (!effect) return nullptr;
  // Tracked first, so that its callback can remove it on a reuse just as on a first use.
  m_set.push_back({effect, effect});
  // Raised before DoPlay as well, because a callback that removes the effect makes Untrack read
  // it.
  ++effect->m_tracks;
  effect->DoPlay(speed, std::move(callback));
  return effect;
}

void ParticleSystemManager::Stock(const std::string& name, size_t effects) {
  if (!name.empty()) PoolManager::Instance().Stock<ParticleSystemBase>(name, effects);
}

UIParticleEffect* ParticleSystemManager::PlayByUI(const std::string& name, PlayCallback callback) {
  return PlayByUI(name, 1, std::move(callback));
}

UIParticleEffect* ParticleSystemManager::PlayByUI(const std::string& name, float speed, PlayCallback callback) {
  return PlayByUI(name, speed, 1, engine::kUILayer, std::move(callback));
}

// Skips Start, so Pause, Resume, Stop and Remove ignore the effect; RemoveByUI ends it.
UIParticleEffect* ParticleSystemManager::PlayByUI(const std::string& name, float speed, float size, int layer,
                                                  PlayCallback callback) {
  auto* effect = SpawnFrom<UIParticleEffect, UIEffectPoolManager>(name);
  if (!effect) return nullptr;
  if (size != 1) effect->SetScale(size);
  effect->SetLayer(layer, true);
  effect->DoPlay(speed, std::move(callback));
  return effect;
}

void ParticleSystemManager::Pause(ParticleSystemBase* effect) {
  if (IsTracked(effect)) effect->Pause();
}

void ParticleSystemManager::Resume(ParticleSystemBase* effect) {
  if (IsTracked(effect)) effect->Resume();
}

void ParticleSystemManager::Stop(ParticleSystemBase* effect) {
  if (IsTracked(effect)) effect->Stop();
}

void ParticleSystemManager::Remove(ParticleSystemBase* effect) {
  // Untracked first, so that a second Remove made while the effect stops finds nothing to do.
  if (Untrack(effect)) RemoveByUI(effect);
}

void ParticleSystemManager::Remove() {
  const std::vector<Tracked> tracked = std::exchange(m_set, {});
  m_gaps = 0;
  // All counts are cleared before any effect is stopped: one that a callback starts again
  // meanwhile enters the new list with a count of 1, which a later reset would wipe out.
  for (const Tracked& each : tracked) {
    if (each.handle) each.handle->m_tracks = 0;
  }
  for (const Tracked& each : tracked) RemoveByUI(each.handle.Get());
}

void ParticleSystemManager::RemoveByUI(ParticleSystemBase* effect) {
  if (!emberwick::IsAlive(effect)) return;
  effect->Stop();
  effect->Remove();
}

void ParticleSystemManager::Proofread() {
  // Gaps have no handle either and go too, hence the zero below.
  std::erase_if(m_set, [](const Tracked& tracked) { return !tracked.handle; });
  m_gaps = 0;
}

bool ParticleSystemManager::IsTracked(const ParticleSystemBase* effect) const {
  return effect && std::ranges::any_of(m_set, [effect](const Tracked& tracked) { return tracked.Is(effect); });
}

// With a single entry the search can end at the first match, which is blanked in place; with more,
// the rest of the list is scanned and compacted.
bool ParticleSystemManager::Untrack(ParticleSystemBase* effect) {
  if (!effect) return false;
  const auto first = std::ranges::find_if(m_set, [effect](const Tracked& tracked) { return tracked.Is(effect); });
  if (first == m_set.end()) return false;
  // The same effect may have been tracked twice, when it was started again without being removed.
  if (std::exchange(effect->m_tracks, 0) == 1) {
    *first = {};
    ++m_gaps;
  } else {
    m_set.erase(std::remove_if(first, m_set.end(), [effect](const Tracked& tracked) { return tracked.Is(effect); }),
                m_set.end());
  }
  // With four entries, two gaps stay (4 > 4 fails) and a third closes them all, leaving one entry.
  if (m_gaps * 2 > m_set.size()) {
    std::erase_if(m_set, IsGap);
    m_gaps = 0;
  }
  return true;
}

void ParticleSystemManager::ForAll(void (ParticleSystemBase::*operation)(), std::string_view verb) {
  // Runs over a copy, since an operation's callbacks may start or remove effects and so change
  // m_set.
  for (const Tracked& tracked : std::vector(m_set)) {
    if (IsGap(tracked)) continue;
    const Handle<ParticleSystemBase>& effect = tracked.handle;
    effect ? (*effect.*operation)() : KLog::Error("ParticleSystemManager object of {0} is null at {0} all.", verb);
  }
}

EffectManager::EffectManager() : m_root(engine::Node::Create("EffectManager")) {
  m_root->SetLocalPosition({-100, 0, -100});
  m_root->MakePersistent();
}

ParticleSystemBase* EffectManager::Play(const std::string& name, float speed) {
  return name.empty() ? nullptr : Adopt(name, ParticleSystemManager::Instance().Play(name, speed));
}

ParticleSystemBase* EffectManager::Play(const std::string& name, float speed, float size, int layer) {
  if (!name.empty()) return Adopt(name, ParticleSystemManager::Instance().Play(name, speed, size, layer));
  KLog::Error("Name of effect is the empty string.");
  return nullptr;
}

void EffectManager::Remove(ParticleSystemBase* psb) {
  ParticleSystemManager& effects = ParticleSystemManager::Instance();
  // A null or destroyed pointer gives nothing to stop, so the list is swept of dead entries
  // instead.
  emberwick::IsAlive(psb) ? effects.Remove(psb) : effects.Proofread();
}

ParticleSystemBase* EffectManager::Adopt(const std::string& name, ParticleSystemBase* effect) {
  effect ? AttachAtOrigin(*effect->GetNode(), m_root.Get()) : KLog::Error("effect {0} get null.", name);
  return effect;
}

}  // namespace emberwick::framework
