// A node of the tree that the combat rules are built on: ids, children, one component a type, and local events.
#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/cast.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "framework/core/entity/component.h"
#include "framework/core/entity/event_component.h"

namespace emberwick::framework {

class EntityKind;

// Creation data goes to the constructor; ids and parent are known from Awake on. A destroyed entity stays readable
// until the end of the frame. Lookups by type mean the exact type. Misuse throws std::logic_error.
class Entity : public Object {
 public:
  static inline bool EnableLog = false;

  template <std::derived_from<Entity> T, class... Args>
  static T* Create(Args&&... args) {
    return static_cast<T*>(Launch(std::make_unique<T>(std::forward<Args>(args)...), 0, nullptr));
  }
  template <std::derived_from<Entity> T, class... Args>
  T* AddChild(Args&&... args) {
    return AddIdChild<T>(0, std::forward<Args>(args)...);
  }
  template <std::derived_from<Entity> T, class... Args>
  T* AddIdChild(int64_t id, Args&&... args) {
    return static_cast<T*>(Launch(std::make_unique<T>(std::forward<Args>(args)...), id, this));
  }
  // OnDestroy, then the children from last to first, then the components. Null or a repeat is ignored.
  static void Destroy(Entity* entity);
  // Asks for the memory that Destroy will read, a level of pointers for each level from 0 up: a level reads only what
  // the one before it asked for, so the levels are best asked for one after the other with other work between them.
  // Level 0 reads nothing of the entity, and may be asked of one that is about to be destroyed but not yet freed.
  void AskAheadOfDestroy(int level) const;

  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  int64_t Id() const { return m_id; }
  // 0 once disposed.
  int64_t InstanceId() const { return m_instanceId; }
  bool IsDisposed() const { return m_instanceId == 0; }
  template <class T>
  T* As() {
    return CastTo<T>(this);
  }

  Entity* Parent() const { return m_parent.Peek(); }
  template <class T>
  T* GetParent() const {
    return CastTo<T>(Parent());
  }
  // Moves `child` here from wherever it was.
  void SetChild(Entity* child);
  // The child lives on, and still names this entity as its parent.
  void RemoveChild(Entity* child);

  std::vector<Entity*> GetChildren() const { return m_children.Values(); }
  size_t ChildCount() const { return m_children.size(); }
  // In the order they came. Throws when no T was ever attached.
  template <class T>
  std::vector<T*> GetTypeChildren() const {
    RequireChildType(typeid(T));
    std::vector<T*> children;
    for (const auto& [id, child] : m_children) {
      if (&typeid(*child) == &typeid(T)) children.push_back(static_cast<T*>(child));
    }
    return children;
  }
  template <class T = Entity>
  T* GetIdChild(int64_t id) const {
    return CastTo<T>(m_children.ValueOr(id));
  }
  Entity* Find(std::string_view name) const { return FindIn(m_children, name); }
  template <class T>
  T* Find(std::string_view name) const {
    return HadChildType(typeid(T)) ? static_cast<T*>(FindIn(m_children, name, &typeid(T))) : nullptr;
  }

  template <std::derived_from<Component> T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* GetComponent(const std::type_info& type) const;
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponent(typeid(T)));
  }
  template <class T>
  T* Get() const {
    return GetComponent<T>();
  }
  template <class T>
  bool HasComponent() const {
    return GetComponent<T>() != nullptr;
  }
  template <class T>
  bool TryGet(T*& component) const {
    return (component = GetComponent<T>()) != nullptr;
  }
  template <class T>
  void RemoveComponent() {
    Detach(typeid(T));
  }

  // Named events.
  void OnEvent(std::string_view eventType, Delegate<void(Entity*)> handler);
  void OffEvent(std::string_view eventType, const Delegate<void(Entity*)>& handler);
  void FireEvent(std::string_view eventType) { FireEvent(eventType, this); }
  void FireEvent(std::string_view eventType, Entity* entity);

  // Typed events. The subject is a child that stands for the subscription; destroying it does not end that.
  template <class E>
  SubscribeSubject* Subscribe(Delegate<void(const E&)> handler, Entity* disposeWith = nullptr);
  template <class E>
  void UnSubscribe(const Delegate<void(const E&)>& handler);
  template <class E>
  E Publish(E event) {
    if (!EventComponent::AnyListens<E>()) return event;
    if (const auto* events = GetComponent<EventComponent>()) {
      if (const auto* handlers = events->FindTyped<E>()) handlers->Call(event);
    }
    return event;
  }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnSetParent(Entity* preParent, Entity* nowParent) {}
  // Only for an entity with an UpdateComponent.
  virtual void Update() {}
  virtual void OnDestroy() {}

 private:
  friend class EntityKind;
  friend class EntityRegistry;
  // An entity has a few children, or a unit's score of abilities and actions: they are found by a walk from the
  // youngest, which is the one that leaves first, without an index to miss in.
  static constexpr size_t kUnindexedChildren = 32;
  using ChildMap = OrderedMap<int64_t, Entity*, std::hash<int64_t>, kUnindexedChildren>;

  static Entity* Launch(std::unique_ptr<Entity> made, int64_t id, Entity* parent);
  // Lists `child`, whose id is free here and which has left `preParent`, among the children.
  void Link(Entity* child, Entity* preParent);
  // Lists a new child, and throws when its id is taken here.
  void ListNew(Entity* child);
  // What follows the listing: the child's type is known here, and the child knows its parent.
  void Joined(Entity* child, Entity* preParent);
  void OnFreeing() override;
  // The first child of that name, and of exactly that type unless it is null.
  static Entity* FindIn(const ChildMap& children, std::string_view name, const std::type_info* type = nullptr);
  // The types that came last are asked for most: a unit's actions come long after its abilities.
  bool HadChildType(const std::type_info& type) const {
    return std::find(m_childTypes.rbegin(), m_childTypes.rend(), &type) != m_childTypes.rend();
  }
  void RequireChildType(const std::type_info& type) const;
  void RequireFreeId(int64_t id) const;
  Component* Attach(std::unique_ptr<Component> made);
  void Detach(const std::type_info& type);
  void Discard(Component* component);
  EventComponent& Events();
  void PrefetchParts() const;
  void DestroyChildren();
  void DestroyComponents();

  // A crowd's teardown reads each entity once, and mostly waits for its memory: what the teardown reads comes first,
  // in as few cache lines as it fits, and the rest after it.
  bool m_destroying = false;
  // Whether its parent's children list it: a parent being torn down asks this of each child that has gone, where a
  // search of its children would walk them all to find nothing.
  bool m_listed = false;
  // Whether a child was ever listed here: one that never had any, as most have not, reads nothing of its children.
  bool m_everParent = false;
  // Its place among the registry's entities of its type, while the registry holds it.
  EntityKind* m_kind = nullptr;
  Entity* m_kindOlder = nullptr;
  Entity* m_kindYounger = nullptr;
  Handle<Entity> m_parent;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<Component>>> m_components;
  int64_t m_instanceId = 0;
  int64_t m_id = 0;
  // The teardown of an entity without children reads nothing from here on.
  //
  // Every type that a child ever had here: typed lookups walk the children, which are few, and a table of them by
  // type would be one more to keep in step as each child comes and goes.
  std::vector<const std::type_info*> m_childTypes;
  ChildMap m_children;
  std::string m_name;
};

class SubscribeSubject : public Entity {
 public:
  explicit SubscribeSubject(std::any handler) : m_handler(std::move(handler)) {}

  SubscribeSubject* DisposeWith(Entity* entity) {
    if (entity != Parent()) entity->SetChild(this);
    return this;
  }
  template <class Handler>
  bool StandsFor(const Handler& handler) const {
    const auto* own = std::any_cast<Handler>(&m_handler);
    return own && *own == handler;
  }

 private:
  std::any m_handler;
};

template <class E>
SubscribeSubject* Entity::Subscribe(Delegate<void(const E&)> handler, Entity* disposeWith) {
  Events().Typed<E>().Add(handler);
  auto* subject = AddChild<SubscribeSubject>(std::move(handler));
  return disposeWith ? subject->DisposeWith(disposeWith) : subject;
}

template <class E>
void Entity::UnSubscribe(const Delegate<void(const E&)>& handler) {
  if (auto* events = GetComponent<EventComponent>()) events->Typed<E>().Remove(handler);
  if (!HadChildType(typeid(SubscribeSubject))) return;
  for (SubscribeSubject* subject : GetTypeChildren<SubscribeSubject>()) {
    if (subject->StandsFor(handler)) return Destroy(subject);
  }
}

template <class E>
E Component::Publish(E event) {
  return m_entity->Publish(std::move(event));
}

template <class E>
SubscribeSubject* Component::Subscribe(Delegate<void(const E&)> handler) {
  return m_entity->Subscribe<E>(std::move(handler));
}

template <class E>
void Component::UnSubscribe(const Delegate<void(const E&)>& handler) {
  m_entity->UnSubscribe<E>(handler);
}

}  // namespace emberwick::framework
