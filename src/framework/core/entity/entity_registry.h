// Owns every live entity, hands out their ids and lists the components to tick.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/core/entity/entity.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// Ids are consecutive. They start from the clock's ticks written backwards, so two runs start far apart.
class IdFactory : public Singleton<IdFactory> {
 public:
  int64_t NewInstanceId();

 private:
  int64_t m_baseRevertTicks = 0;
};

class EntityRegistry : public Singleton<EntityRegistry> {
 public:
  // The live entities of exactly this type, oldest first.
  template <class T>
  std::vector<T*> Entities() {
    std::vector<T*> entities;
    for (const auto& [entity, owned] : m_entities[&typeid(T)]) entities.push_back(static_cast<T*>(entity));
    return entities;
  }
  size_t EntityCount() const;
  std::vector<const Entity*> AllEntities() const;
  size_t ComponentCount() const;

  // Updates the enabled components from last to first. One added meanwhile waits for the next frame.
  void UpdateComponents();

 private:
  friend class Entity;
  friend class MasterEntity;

  void Adopt(std::unique_ptr<Entity> entity);
  std::unique_ptr<Entity> Surrender(Entity* entity);
  void Enlist(Component* component) { m_allComponents.emplace_back(component); }

  std::unordered_map<const std::type_info*, OrderedMap<Entity*, std::unique_ptr<Entity>>> m_entities;
  std::vector<Handle<Component>> m_allComponents;
  std::unique_ptr<Entity> m_master;
};

}  // namespace emberwick::framework
