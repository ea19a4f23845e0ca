#include "framework/core/entity/entity.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/base/type_name.h"
#include "framework/core/entity/entity_registry.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {

Entity* Entity::Launch(std::unique_ptr<Entity> made, int64_t id, Entity* parent) {
  Entity* entity = made.get();
  entity->m_instanceId = IdFactory::Instance().NewInstanceId();
  entity->m_id = id != 0 ? id : entity->m_instanceId;
  // A parent with a score of children walks them all to find an id free: it is listed there in the same walk.
  if (parent) parent->ListNew(entity);
  try {
    EntityRegistry::Instance().Adopt(std::move(made));
  } catch (...) {
    if (parent) parent->m_children.erase(entity->m_id);
    throw;
  }
  // A new entity has no parent to leave.
  if (parent) parent->Joined(entity, nullptr);
  if (parent && EnableLog) {
    KLog::Debug("AddChild {0}, {1}={2}", ShortTypeName(typeid(*parent)), ShortTypeName(typeid(*entity)), entity->m_id);
  }
  entity->Awake();
  entity->Start();
  return entity;
}

void Entity::Destroy(Entity* entity) {
  if (!entity || std::exchange(entity->m_destroying, true)) return;
  entity->PrefetchParts();
  try {
    entity->OnDestroy();
  } catch (const std::exception&) {
    // An entity is often torn down after the things that its hook would tidy, and that is no fault.
  }
  if (EnableLog) KLog::Debug("{0}->Dispose", ShortTypeName(typeid(*entity)));
  if (entity->m_everParent) {
    entity->DestroyChildren();
    // Its room is freed with the entity.
    entity->m_childTypes.clear();
  }
  if (Entity* parent = entity->m_listed ? entity->Parent() : nullptr) parent->RemoveChild(entity);
  entity->DestroyComponents();
  entity->m_instanceId = 0;
  entity->MarkDead();
  if (auto owned = EntityRegistry::Instance().Surrender(entity)) Retire(std::move(owned));
}

// A disposed entity is kept until the end of the frame. The call that dealt the killing blow may go on adding to it;
// those latecomers are destroyed here, while the entity is still whole.
void Entity::OnFreeing() {
  DestroyChildren();
  DestroyComponents();
}

void Entity::PrefetchParts() const {
  // A unit's children and parts lie apart from it, and each would otherwise be waited for in turn as its teardown
  // reaches it: asked for together, their memory comes at once.
  constexpr size_t kMostAsked = 16;
  if (m_everParent) {
    PrefetchBytes(&m_children, sizeof(m_children));
    m_children.Prefetch(kMostAsked);
    const auto leafBytes = static_cast<size_t>(reinterpret_cast<const char*>(&m_childTypes) -
                                               reinterpret_cast<const char*>(static_cast<const Object*>(this)));
    size_t asked = 0;
    for (auto child = m_children.rbegin(); child != m_children.rend() && asked < kMostAsked; ++child, ++asked) {
      PrefetchBytes(static_cast<const Object*>(child->second), leafBytes);
    }
  }
  // What a component's teardown reads lies before its own members.
  for (const auto& [type, component] : m_components) PrefetchBytes(component.get(), sizeof(Component));
}

void Entity::AskAheadOfDestroy(int level) const {
  // The teardown reads the children that lie last first, and of most no more than their first lines.
  constexpr size_t kMostAsked = 16;
  if (level == 0) return PrefetchBytes(static_cast<const Object*>(this), sizeof(Entity));
  if (level == 1) {
    __builtin_prefetch(m_components.data());
    // Its neighbours among the registry's entities of its kind, which its leaving relinks.
    if (m_kindOlder) __builtin_prefetch(&m_kindOlder->m_kindYounger);
    if (m_kindYounger) __builtin_prefetch(&m_kindYounger->m_kindOlder);
    // The children's room lies in blocks whose list lies apart again: the list is asked for here, their room next.
    if (m_everParent) m_children.PrefetchBlockList();
    return;
  }
  if (level == 2) {
    for (const auto& [type, component] : m_components) PrefetchBytes(component.get(), sizeof(Component));
    if (m_everParent) m_children.Prefetch(kMostAsked);
    return;
  }
  // Where each component stands in the registry's list of those that may update, which it leaves.
  if (level == 3 || level == 4) {
    for (const auto& [type, component] : m_components) EntityRegistry::AskAheadOfUnlist(*component, level - 3);
  }
  if (!m_everParent) return;
  size_t asked = 0;
  for (auto child = m_children.rbegin(); child != m_children.rend() && asked < kMostAsked; ++child, ++asked) {
    child->second->AskAheadOfDestroy(level - 3);
  }
}

void Entity::DestroyChildren() {
  while (!m_children.empty()) {
    Entity* child = m_children.rbegin()->second;
    Destroy(child);
    // A child whose own teardown led here has not left yet.
    if (child->m_listed) RemoveChild(child);
  }
}

void Entity::DestroyComponents() {
  if (m_components.empty()) return;
  // Each hook may still look up the others, so none is taken out before all have run. Few entities have more than a
  // handful, whose list stays off the heap.
  constexpr size_t kAtHand = 8;
  std::array<Component*, kAtHand> atHand;
  std::vector<Component*> many;
  std::span<Component*> doomed;
  if (m_components.size() <= kAtHand) {
    doomed = std::span(atHand).first(m_components.size());
  } else {
    many.resize(m_components.size());
    doomed = many;
  }
  for (size_t i = 0; i < doomed.size(); ++i) doomed[i] = m_components[i].second.get();
  for (Component* component : doomed) Component::Destroy(component);
  // Mostly the hooks leave the list as it was, and it is let go of whole, in its order.
  const auto same = [&] {
    if (m_components.size() != doomed.size()) return false;
    for (size_t i = 0; i < doomed.size(); ++i) {
      if (m_components[i].second.get() != doomed[i]) return false;
    }
    return true;
  };
  if (same()) {
    for (auto& [type, component] : m_components) Retire(std::move(component));
    m_components.clear();
    return;
  }
  for (Component* component : doomed) Discard(component);
}

void Entity::RequireFreeId(int64_t id) const {
  if (m_children.contains(id)) throw std::logic_error(fmt::format("there is already a child with id {}", id));
}

void Entity::SetChild(Entity* child) {
  RequireFreeId(child->m_id);
  Entity* preParent = child->Parent();
  if (preParent) preParent->RemoveChild(child);
  Link(child, preParent);
}

void Entity::Link(Entity* child, Entity* preParent) {
  if (child->IsAlive() && m_children.try_emplace(child->m_id, child).second) child->m_listed = m_everParent = true;
  Joined(child, preParent);
}

void Entity::ListNew(Entity* child) {
  if (!m_children.try_emplace(child->m_id, child).second) {
    throw std::logic_error(fmt::format("there is already a child with id {}", child->m_id));
  }
  child->m_listed = m_everParent = true;
}

void Entity::Joined(Entity* child, Entity* preParent) {
  if (child->IsAlive() && !HadChildType(typeid(*child))) m_childTypes.push_back(&typeid(*child));
  child->m_parent = this;
  child->OnSetParent(preParent, this);
}

void Entity::RemoveChild(Entity* child) {
  if (!child->m_listed) return;
  const auto found = m_children.find(child->m_id);
  if (found == m_children.end() || found->second != child) return;
  m_children.erase(found);
  child->m_listed = false;
}

Entity* Entity::FindIn(const ChildMap& children, std::string_view name, const std::type_info* type) {
  for (const auto& [id, child] : children) {
    if (child->m_name == name && (!type || &typeid(*child) == type)) return child;
  }
  return nullptr;
}

void Entity::RequireChildType(const std::type_info& type) const {
  if (!HadChildType(type)) throw std::logic_error("there never was a child of type " + ShortTypeName(type));
}

Component* Entity::GetComponent(const std::type_info& type) const {
  for (const auto& [ownType, component] : m_components) {
    if (ownType == &type) return component.get();
  }
  return nullptr;
}

Component* Entity::Attach(std::unique_ptr<Component> made) {
  Component* component = made.get();
  const std::type_info& type = typeid(*component);
  if (GetComponent(type)) throw std::logic_error("the entity already has a " + ShortTypeName(type));
  component->m_entity = this;
  m_components.emplace_back(&type, std::move(made));
  EntityRegistry::Instance().Enlist(component);
  if (EnableLog) KLog::Debug("{0}->AddComponent, {1}", ShortTypeName(typeid(*this)), ShortTypeName(type));
  component->Awake();
  component->Setup();
  if (component->IsAlive()) component->SetEnable(component->DefaultEnable());
  return component;
}

void Entity::Detach(const std::type_info& type) {
  Component* component = GetComponent(type);
  if (!component) throw std::logic_error("the entity has no " + ShortTypeName(type));
  component->SetEnable(false);
  Component::Destroy(component);
  Discard(component);
}

void Entity::Discard(Component* component) {
  const auto found = std::ranges::find(m_components, component, [](const auto& entry) { return entry.second.get(); });
  if (found == m_components.end()) return;
  Retire(std::move(found->second));
  m_components.erase(found);
}

EventComponent& Entity::Events() {
  auto* events = GetComponent<EventComponent>();
  return events ? *events : *AddComponent<EventComponent>();
}

void Entity::OnEvent(std::string_view eventType, Delegate<void(Entity*)> handler) {
  Events().Named(eventType).Add(std::move(handler));
}

void Entity::OffEvent(std::string_view eventType, const Delegate<void(Entity*)>& handler) {
  if (auto* events = GetComponent<EventComponent>()) events->Named(eventType).Remove(handler);
}

void Entity::FireEvent(std::string_view eventType, Entity* entity) {
  if (auto* events = GetComponent<EventComponent>()) events->Named(eventType).Call(entity);
}

}  // namespace emberwick::framework
