// Pools of units by resource name. Free units are parked under persistent nodes and never destroyed.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/type_name.h"
#include "framework/core/log/klog.h"
#include "framework/core/pool/pool.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::framework {

// T is a component with SetResourceName.
template <class T>
class UnitPool : public Pool<T> {
 public:
  UnitPool(std::string resourceName, engine::Node* root)
      : m_resourceName(std::move(resourceName)),
        m_pool(engine::Node::Create(Format("Set [{0}]", m_resourceName), root)) {}

  // Destroys the free units and their holder.
  void Clear() override {
    while (this->FreeCount() > 0) {
      if (T* unit = this->Pop()) {
        unit->GetNode()->Destroy();
      } else {
        KLog::Error("Clear Set [{0}] pool find null.", m_resourceName);
      }
    }
    if (m_pool) m_pool->Destroy();
  }

 protected:
  T* Create() override {
    T* unit = GameUnitCreater::CreateGameUnit<T>();
    unit->SetResourceName(m_resourceName);
    unit->GetNode()->SetName(m_resourceName);
    return unit;
  }
  void Show(T& unit) override { unit.GetNode()->SetActive(true); }
  void Hide(T& unit) override {
    unit.GetNode()->SetActive(false);
    unit.GetNode()->SetParent(Holder());
  }

  engine::Node* Holder() const { return m_pool.Get(); }

 private:
  std::string m_resourceName;
  Handle<engine::Node> m_pool;
};

// One PoolOf<T> for each resource name. A name keeps the type that it was first asked for with.
template <template <class> class PoolOf>
class PoolTable : public Object {
 public:
  PoolTable(std::string rootName, std::string logName, Vec3 position)
      : m_logName(std::move(logName)), m_root(engine::Node::Create(std::move(rootName))) {
    m_root->SetLocalPosition(position);
    m_root->MakePersistent();
  }

  engine::Node* Root() const { return m_root.Get(); }

  // Null, after an error line, when there is none to be had.
  template <class T>
  T* Spawn(const std::string& name) {
    // A blow on a crowd spawns hundreds of one name in a row, so the pool spawned from last is kept at hand.
    const bool again = m_lastSpawned.type == &typeid(T) && m_lastSpawned.name == name;
    PoolOf<T>* pool = again ? static_cast<PoolOf<T>*>(m_lastSpawned.pool) : Typed<T>(Open<T>(name), name, "Spawn");
    if (pool && !again) m_lastSpawned = {&typeid(T), name, pool};
    T* unit = pool ? pool->Spawn() : nullptr;
    if (pool && !unit) KLog::Error("{0} spawn is null.", name);
    return unit;
  }
  // Ignored for a name that has no pool.
  template <class T>
  void Free(const std::string& name, T* unit) {
    if (!emberwick::IsAlive(unit)) return;
    const auto found = m_poolSet.find(name);
    if (found == m_poolSet.end()) return;
    if (PoolOf<T>* pool = Typed<T>(*found->second, name, "Free")) pool->Free(unit);
  }
  void Clear() {
    m_lastSpawned = {};
    for (const auto& [name, pool] : std::exchange(m_poolSet, {})) pool->Clear();
  }

 protected:
  // The pool of the name, which is made for T when there is none yet.
  template <class T>
  IPool& Open(const std::string& name) {
    auto found = m_poolSet.find(name);
    if (found == m_poolSet.end()) found = m_poolSet.emplace(name, std::make_unique<PoolOf<T>>(name, Root())).first;
    return *found->second;
  }

 private:
  template <class T>
  PoolOf<T>* Typed(IPool& stored, const std::string& name, std::string_view operation) {
    auto* pool = dynamic_cast<PoolOf<T>*>(&stored);
    if (!pool) {
      KLog::Error("{0} {1}:{2} {3} != {4}", m_logName, operation, name, ShortTypeName(typeid(stored)),
                  ShortTypeName<T>());
    }
    return pool;
  }

  // The pool of the last spawn, with the type and the name that it was asked for by.
  struct Spawned {
    const std::type_info* type = nullptr;
    std::string name;
    IPool* pool = nullptr;
  };

  std::string m_logName;
  Handle<engine::Node> m_root;
  std::unordered_map<std::string, std::unique_ptr<IPool>> m_poolSet;
  Spawned m_lastSpawned;
};

// Where things wait that must stay out of every camera's sight.
inline const Vec3 kFarOutOfSight{99999, 99999, 80000};

class PoolManager : public Singleton<PoolManager, PoolTable<UnitPool>> {
 public:
  PoolManager() : Singleton("PoolManager", "PoolManager", kZero) {}
};

class UIEffectPoolManager : public Singleton<UIEffectPoolManager, PoolTable<UnitPool>> {
 public:
  UIEffectPoolManager() : Singleton("UIEffectPoolManager", "UIEffectPoolManager", kFarOutOfSight) {}
};

}  // namespace emberwick::framework
