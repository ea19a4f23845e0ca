// Which components the frame loop calls, in the order in which they were enabled.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace emberwick::engine {

class TickLists {
 public:
  void Add(Component& component);
  void Remove(Component& component);

  // Also starts what the start hooks themselves create.
  void RunStartHooks();
  void RunFixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
  void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }

 private:
  void Run(Component::Tick tick, void (Component::*hook)());
  void Unlist(Component& component, int tick);

  std::vector<Handle<Component>> m_unstarted;
  // A removal leaves a null, which a walk squeezes out once the nulls are half of the list.
  std::array<std::vector<Component*>, Component::kTickCount> m_lists;
  std::array<size_t, Component::kTickCount> m_gaps{};
};

}  // namespace emberwick::engine
