#include "framework/core/entity/entity_registry.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace emberwick::framework {

int64_t IdFactory::NewInstanceId() {
  if (m_baseRevertTicks == 0) {
    for (int64_t ticks = Clock::Main().UtcTicks(); ticks > 0; ticks /= 10) {
      m_baseRevertTicks = m_baseRevertTicks * 10 + ticks % 10;
    }
  }
  return ++m_baseRevertTicks;
}

size_t EntityRegistry::EntityCount() const {
  size_t count = 0;
  for (const auto& [type, entities] : m_entities) count += entities.size();
  return count;
}

std::vector<const Entity*> EntityRegistry::AllEntities() const {
  std::vector<const Entity*> all;
  for (const auto& [type, entities] : m_entities) {
    for (const auto& [entity, owned] : entities) all.push_back(entity);
  }
  return all;
}

size_t EntityRegistry::ComponentCount() const {
  return std::ranges::count_if(m_allComponents, [](const Handle<Component>& component) { return bool(component); });
}

void EntityRegistry::UpdateComponents() {
  std::erase_if(m_allComponents, [](const Handle<Component>& component) { return !component; });
  for (size_t i = m_allComponents.size(); i-- > 0;) {
    Component* component = m_allComponents[i].Get();
    if (component && component->Enable()) component->Update();
  }
}

void EntityRegistry::Adopt(std::unique_ptr<Entity> entity) {
  Entity* key = entity.get();
  m_entities[&typeid(*key)].try_emplace(key, std::move(entity));
}

std::unique_ptr<Entity> EntityRegistry::Surrender(Entity* entity) {
  if (entity == m_master.get()) return std::move(m_master);
  auto& entities = m_entities[&typeid(*entity)];
  const auto found = entities.find(entity);
  if (found == entities.end()) return nullptr;
  std::unique_ptr<Entity> owned = std::move(found->second);
  entities.erase(found);
  return owned;
}

}  // namespace emberwick::framework
