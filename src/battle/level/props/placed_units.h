// The units of one kind that a scene holds, under a root of their own.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/base/scene_helper.h"
#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

// The base of their manager. Only it disposes of a unit, and it unlists the unit first, so plain pointers are safe.
template <class Unit>
class PlacedUnits : public Object {
 public:
  explicit PlacedUnits(std::string rootName) : m_root(engine::Node::Create(std::move(rootName))) {
    m_root->MakePersistent();
  }

  // Dead ones included.
  const std::vector<Unit*>& GetList() const { return m_list; }
  // The first with that unique id, or null.
  Unit* Get(int64_t id) const {
    const auto found = std::ranges::find(m_list, id, [](const Unit* unit) { return unit->Info()->UniqueId; });
    return found == m_list.end() ? nullptr : *found;
  }
  // Disposes of that unit, if there is one.
  void Remove(int64_t id) {
    Unit* unit = Get(id);
    if (!unit) return;
    std::erase(m_list, unit);
    unit->Dispose();
  }
  // Empties the scene.
  void DestroyObject() {
    for (Unit* unit : std::exchange(m_list, {})) unit->Dispose();
  }

 protected:
  // Stands the unit on the ground and lists it.
  void Place(Unit& unit, const Vec3& position, const Quat& rotation) {
    engine::Node& node = *unit.GetNode();
    node.SetParent(m_root.Get());
    node.SetPosition(position);
    node.SetLocalRotation(rotation);
    SceneHelper::SceneObjectHeightSample(&unit);
    m_list.push_back(&unit);
  }

  std::vector<Unit*> m_list;

 private:
  Handle<engine::Node> m_root;
};

}  // namespace emberwick::battle
