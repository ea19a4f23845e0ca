#include "engine/scene/tick_lists.h"

#include <algorithm>

namespace emberwick::engine {

void TickLists::Add(Component& component) {
  if (!component.m_started) return m_unstarted.push_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (component.m_ignoresTick[tick]) continue;
    component.m_tickSlots[tick] = static_cast<int>(m_lists[tick].size());
    m_lists[tick].push_back(&component);
  }
}

void TickLists::Remove(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) Unlist(component, tick);
}

void TickLists::Unlist(Component& component, int tick) {
  const int slot = std::exchange(component.m_tickSlots[tick], Component::kNotListed);
  if (slot == Component::kNotListed) return;
  m_lists[tick][slot] = nullptr;
  ++m_gaps[tick];
}

void TickLists::RunStartHooks() {
  for (size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i].Get();
    if (!component || !component->m_running || component->m_started) continue;
    component->m_started = true;
    Add(*component);
    component->RunHook(&Component::OnStarted);
  }
  m_unstarted.clear();
}

void TickLists::Run(Component::Tick tick, void (Component::*hook)()) {
  // The components of a busy scene lie all over the heap, and a hook mostly waits for its component to be read: so
  // the walk asks for the component a few places ahead while this one runs.
  constexpr size_t kAhead = 4;
  std::vector<Component*>& list = m_lists[tick];
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
    Component* component = list[i];
    if (!component) continue;
    component->RunHook(hook);
    if (component->m_ignoresTick[tick]) Unlist(*component, tick);
  }
  // Closing the gaps renumbers every component behind the first, and a crowd that falls at once leaves gaps among
  // the oldest: so they wait until they are half of the list, each walk stepping over them meanwhile, and the frame in
  // which the crowd falls does not write to each component that outlives it. Only those behind the first gap move,
  // so only they are renumbered.
  if (m_gaps[tick] * 2 < list.size()) return;
  m_gaps[tick] = 0;
  const auto gap = std::ranges::find(list, nullptr);
  if (gap == list.end()) return;
  const size_t first = static_cast<size_t>(gap - list.begin());
  list.erase(std::remove(gap, list.end(), nullptr), list.end());
  for (size_t i = first; i < list.size(); ++i) list[i]->m_tickSlots[tick] = static_cast<int>(i);
}

}  // namespace emberwick::engine
