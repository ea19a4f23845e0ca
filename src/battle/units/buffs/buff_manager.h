// A unit's list of timed buffs.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "battle/units/buffs/buff.h"

namespace emberwick::battle {

class BuffManager {
 public:
  static int SortPriority(const Buff& a, const Buff& b) {
    return (a.Priority > b.Priority) - (a.Priority < b.Priority);
  }
  static std::unique_ptr<Buff> CreateBuff() { return std::make_unique<Buff>(); }

  // Starts the buff, with the owner as its caster.
  void AddBuff(std::unique_ptr<Buff> buff);
  void AddBuff(int32_t buffConfigId) { AddBuff(CreateBuff()); }
  // Drops every buff of that id, without ending it.
  void RemoveBuff(int32_t buffId);
  // From the highest priority down. Those that end go to the pool of plain buffs.
  void Update();
  size_t Count() const { return m_buffList.size(); }

  // A pooled T. Only a plain Buff is made when the pool is empty; for a subclass that gives null.
  template <std::derived_from<Buff> T>
  std::unique_ptr<T> GetBuff() {
    auto& pooled = m_buffPool[typeid(T)];
    if (pooled.empty() && std::same_as<T, Buff>) pooled.push_back(CreateBuff());
    if (pooled.empty()) return nullptr;
    std::unique_ptr<T> buff(static_cast<T*>(pooled.back().release()));
    pooled.pop_back();
    return buff;
  }
  template <std::derived_from<Buff> T>
  void PushPool(std::unique_ptr<T> buff) {
    m_buffPool[typeid(T)].push_back(std::move(buff));
  }

  Handle<SceneObjectBase> Owner;

 private:
  std::map<std::type_index, std::vector<std::unique_ptr<Buff>>> m_buffPool;
  // By rising priority.
  std::vector<std::unique_ptr<Buff>> m_buffList;
};

// Whoever adds a buff to the manager also has to update it.
class BuffComponent final : public SceneObjectComponent {
 public:
  BuffManager& Buffs() { return m_buffManager; }

 private:
  BuffManager m_buffManager;
};

}  // namespace emberwick::battle
