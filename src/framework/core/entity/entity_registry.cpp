/*
 * Keeps the entities in one linked chain per exact type and the components to update in a flat
 * list that is walked once a frame. Adopt takes an entity in and Surrender hands its ownership
 * back. A component remembers its index in the list, so enabling or ending it needs no search.
 * Ending leaves a gap, and gaps are closed just before a walk, since closing them changes the
 * indexes.
 */
#include "framework/core/entity/entity_registry.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace emberwick::framework {

int64_t IdFactory::NewInstanceId() {
  if (m_baseRevertTicks == 0) {
    // Ticks of 1230 become 321, the trailing zero being lost, and the first id handed out is 322.
    for (int64_t ticks = Clock::Main().UtcTicks(); ticks > 0; ticks /= 10) {
      m_baseRevertTicks = m_baseRevertTicks * 10 + ticks % 10;
    }
  }
  return ++m_baseRevertTicks;
}

// The master sits in no chain, so neither this nor AllEntities includes it.
size_t EntityRegistry::EntityCount() const {
  size_t count = 0;
  for (const auto& [type, entities] : m_entities) count += entities.count;
  return count;
}

std::vector<const Entity*> EntityRegistry::AllEntities() const {
  std::vector<const Entity*> all;
  for (const auto& [type, entities] : m_entities) {
    for (const Entity* entity = entities.oldest; entity; entity = entity->m_kindYounger) all.push_back(entity);
  }
  return all;
}

size_t EntityRegistry::ComponentCount() const {
  return std::ranges::count_if(m_allComponents, [](const Handle<Component>& component) { return bool(component); });
}

void EntityRegistry::UpdateComponents() {
  // With 100 entries, 25 gaps are still tolerated and 26 are squeezed out.
  if (m_dropped * kGapShare > m_updaters.size()) SqueezeUpdaters();
  // Those enlisted meanwhile lie beyond the start, and wait for the next frame.
  for (size_t i = m_updaters.size(); i-- > 0;) {
    // Gaps are skipped here too, as Drop clears the flag. The entry is looked up by index each
    // time because an update may enlist components and make the vector reallocate.
    if (!m_updaters[i].enabled) continue;
    Component* component = m_updaters[i].component.Get();
    if (!component) {
      Drop(m_updaters[i], nullptr);
      continue;
    }
    component->Update();
    // One that does not define Update has said so in it. Its memory lasts the frame even if the update ended it.
    if (!component->m_updates) Drop(m_updaters[i], component);
  }
}

void EntityRegistry::Enlist(Component* component) {
  component->m_updateSlot = static_cast<int>(m_updaters.size());
  m_updaters.push_back({component, component->m_enable});
  m_allComponents.emplace_back(component);
  if (m_allComponents.size() < m_squeezeAt) return;
  std::erase_if(m_allComponents, [](const Handle<Component>& made) { return !made; });
  // With 50 survivors the next sweep waits for 100 entries, with 10 it waits for 64, so the cost
  // stays spread over many additions.
  m_squeezeAt = std::max(kFirstSqueeze, 2 * m_allComponents.size());
}

EntityRegistry::Updater* EntityRegistry::SlotOf(Component& component) {
  const auto slot = static_cast<size_t>(component.m_updateSlot);
  if (component.m_updateSlot == Component::kNotListed || slot >= m_updaters.size()) return nullptr;
  // A registry that was torn down and made afresh does not know the components of the one before.
  Updater& updater = m_updaters[slot];
  return updater.component.Peek() == &component ? &updater : nullptr;
}

// The frame reads the copied flag, so a change to m_enable that is not passed on here has no
// effect on it.
void EntityRegistry::NoteEnable(Component& component) {
  EntityRegistry* registry = Existing();
  if (Updater* updater = registry ? registry->SlotOf(component) : nullptr) updater->enabled = component.m_enable;
}

void EntityRegistry::Unlist(Component& component) {
  EntityRegistry* registry = Existing();
  if (Updater* updater = registry ? registry->SlotOf(component) : nullptr) registry->Drop(*updater, &component);
}

void EntityRegistry::AskAheadOfUnlist(const Component& component, int level) {
  const EntityRegistry* registry = Existing();
  const auto slot = static_cast<size_t>(component.m_updateSlot);
  if (!registry || component.m_updateSlot == Component::kNotListed || slot >= registry->m_updaters.size()) return;
  const Updater& updater = registry->m_updaters[slot];
  // Level 0 needs just the address of the entry, while later levels read the handle inside it.
  level == 0 ? __builtin_prefetch(&updater) : updater.component.Prefetch();
}

void EntityRegistry::Drop(Updater& updater, Component* component) {
  if (component) component->m_updateSlot = Component::kNotListed;
  updater = {.dropped = true};
  ++m_dropped;
}

void EntityRegistry::SqueezeUpdaters() {
  m_dropped = 0;
  std::erase_if(m_updaters, [](const Updater& updater) { return updater.dropped; });
  // The order of updates is kept, but places shift: after a gap at 1, the component at 2 moves to
  // 1. With a stale index SlotOf would not find it, and NoteEnable and Unlist would do nothing.
  for (size_t slot = 0; slot < m_updaters.size(); ++slot) {
    if (Component* component = m_updaters[slot].component.Peek()) component->m_updateSlot = static_cast<int>(slot);
  }
}

EntityRegistry::Kind& EntityRegistry::EntitiesOf(const std::type_info& type) {
  if (m_recentKinds[0].first == &type) return *m_recentKinds[0].second;
  // A miss overwrites the older of the two, and the swap then puts the wanted kind first: from B,
  // A a request for C leaves C, B.
  if (m_recentKinds[1].first != &type) m_recentKinds[1] = {&type, &m_entities[&type]};
  std::swap(m_recentKinds[0], m_recentKinds[1]);
  return *m_recentKinds[0].second;
}

EntityKind::~EntityKind() {
  // The exchange reads the link to the next entity before the delete frees it.
  for (Entity* entity = oldest; entity;) delete std::exchange(entity, entity->m_kindYounger);
}

void EntityKind::Append(std::unique_ptr<Entity> entity) {
  Entity* added = entity.release();
  added->m_kind = this;
  added->m_kindOlder = youngest;
  added->m_kindYounger = nullptr;
  (youngest ? youngest->m_kindYounger : oldest) = added;
  youngest = added;
  ++count;
}

std::unique_ptr<Entity> EntityKind::Unlink(Entity* entity) {
  (entity->m_kindOlder ? entity->m_kindOlder->m_kindYounger : oldest) = entity->m_kindYounger;
  (entity->m_kindYounger ? entity->m_kindYounger->m_kindOlder : youngest) = entity->m_kindOlder;
  // A cleared kind makes a second Surrender return null instead of unlinking twice.
  entity->m_kind = nullptr;
  entity->m_kindOlder = entity->m_kindYounger = nullptr;
  --count;
  return std::unique_ptr<Entity>(entity);
}

void EntityRegistry::Adopt(std::unique_ptr<Entity> entity) {
  Entity& adopted = *entity;
  EntitiesOf(typeid(adopted)).Append(std::move(entity));
}

std::unique_ptr<Entity> EntityRegistry::Surrender(Entity* entity) {
  // The master has no kind, so it must be matched before the kind is looked at.
  if (entity == m_master.get()) return std::move(m_master);
  // One that has left already has no kind.
  EntityKind* kind = entity->m_kind;
  return kind ? kind->Unlink(entity) : nullptr;
}

}  // namespace emberwick::framework
