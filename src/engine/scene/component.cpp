/*
 * Takes a component from Inert through Created to Destroying and runs its hooks on the way.
 * SetEnabled and Shut both end up in SyncRunning, which compares what should run with m_running,
 * so that the enable and disable hooks alternate.
 */
#include "engine/scene/component.h"

#include "engine/base/arena.h"
#include "engine/base/console.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace emberwick::engine {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  SyncRunning();
}

void Component::DestroyComponent() {
  if (m_stage == Stage::Destroying) return;
  Shut();
  m_node->RetireComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  const auto canHost = [this] { return m_stage == Stage::Created && m_node->IsActiveInHierarchy(); };
  if (!canHost()) {
    console::Error("cannot start a routine on the inactive node " + m_node->Path());
    return nullptr;
  }
  // A host put away during this call has not listed the routine yet, so its StopAllRoutines misses
  // it and the check below must stop it.
  RoutineHandle running = World::Current().m_routines.Start(std::move(routine));
  // The first step may have put the host away.
  if (!canHost()) StopRoutine(running);
  std::erase(m_routines, nullptr);
  m_routines.push_back(running);
  return running;
}

void Component::StopRoutine(const RoutineHandle& routine) {
  if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : m_routines) StopRoutine(routine);
  m_routines.clear();
}

void Component::RunHook(void (Component::*hook)()) {
  const Arena::Scope own(Arena::Holds(this));
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    console::Exception(ShortTypeName(typeid(*this)) + " on " + m_node->Path(), error);
  }
}

void Component::Create() {
  if (m_stage != Stage::Inert) return;
  // Set before the hook, so that OnCreated can already start routines.
  m_stage = Stage::Created;
  RunHook(&Component::OnCreated);
}

void Component::SyncRunning() {
  const bool running = m_stage == Stage::Created && m_enabled && m_node->IsActiveInHierarchy();
  if (running == m_running) return;
  // Stored before the hook, so that an OnEnabled that disables its own component gets OnDisabled
  // within that call.
  m_running = running;
  TickLists& ticks = World::Current().m_ticks;
  running ? ticks.Add(*this) : ticks.Remove(*this);
  RunHook(running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Shut() {
  // With the stage changed first, SyncRunning finds that the component should not run, and a hook
  // can neither start a routine nor destroy it again.
  const Stage before = std::exchange(m_stage, Stage::Destroying);
  if (before != Stage::Created) return;
  StopAllRoutines();
  SyncRunning();
  RunHook(&Component::OnDestroyed);
}

}  // namespace emberwick::engine
