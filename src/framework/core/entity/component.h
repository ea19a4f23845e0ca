// A piece of behaviour attached to one entity.
#pragma once

#include "engine/base/cast.h"
#include "engine/base/delegate.h"

namespace emberwick::framework {

class Entity;
class SubscribeSubject;

// Made by Entity::AddComponent. Its constructor takes the creation data; its entity is known from Awake on.
class Component : public Object {
 public:
  // Runs OnDestroy, whose failure is logged, and then OnDisable if it is enabled. Null or a repeat is ignored.
  static void Destroy(Component* component);

  Entity* GetEntity() const { return m_entity; }
  template <class T>
  T* GetEntity() const {
    return CastTo<T>(m_entity);
  }

  bool IsDisposed() const { return !IsAlive(); }
  bool Enable() const { return m_enable; }
  bool IsDisable() const { return !m_enable; }
  void SetEnable(bool enable);
  virtual bool DefaultEnable() const { return true; }

  // The entity's typed events; defined in entity.h.
  template <class E>
  E Publish(E event);
  template <class E>
  SubscribeSubject* Subscribe(Delegate<void(const E&)> handler);
  template <class E>
  void UnSubscribe(const Delegate<void(const E&)>& handler);

  virtual void Awake() {}
  virtual void Setup() {}
  // Every frame while enabled, the youngest component first. One that does not define it is not called again.
  virtual void Update() { m_updates = false; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Entity;
  friend class EntityRegistry;

  Entity* m_entity = nullptr;
  bool m_enable = false;
  bool m_destroying = false;
  bool m_updates = true;
  // Its place in the registry's list of components that may update, or kNotListed.
  static constexpr int kNotListed = -1;
  int m_updateSlot = kNotListed;
};

}  // namespace emberwick::framework
