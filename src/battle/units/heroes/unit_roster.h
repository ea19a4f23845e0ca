// A short list of units, known by their unique ids and kept in the order of adding.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace emberwick::battle {

template <class Unit>
class UnitRoster {
 public:
  const std::vector<Handle<Unit>>& List() const { return m_units; }

  // Null when there is none.
  Unit* ById(int64_t id) const {
    return Find([&](const Unit& unit) { return unit.Info()->UniqueId == id; });
  }
  Unit* ByCfgId(int32_t cfgId) const {
    return Find([&](const Unit& unit) { return unit.Info()->ConfigId == cfgId; });
  }

  void RequireFree(int64_t id) const {
    if (ById(id)) throw std::invalid_argument("a unit already has the id " + std::to_string(id));
  }
  // Gives the unit the id.
  void Add(int64_t id, Unit& unit) {
    unit.Info()->UniqueId = id;
    m_units.emplace_back(&unit);
  }

  void Dispose(int64_t id) {
    Unit* removed = ById(id);
    std::erase_if(m_units, [&](const Handle<Unit>& unit) { return !unit || unit.Get() == removed; });
    if (removed) removed->Dispose();
  }
  void DisposeAll() {
    for (const Handle<Unit>& unit : std::exchange(m_units, {})) {
      if (unit) unit->Dispose();
    }
  }

 private:
  template <class Test>
  Unit* Find(Test test) const {
    const auto found = std::ranges::find_if(m_units, [&](const Handle<Unit>& unit) { return unit && test(*unit); });
    return found == m_units.end() ? nullptr : found->Get();
  }

  std::vector<Handle<Unit>> m_units;
};

}  // namespace emberwick::battle
