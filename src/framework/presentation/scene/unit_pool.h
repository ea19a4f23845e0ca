// Pools of units by resource name. Free units are parked under persistent nodes and never destroyed.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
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

  // Destroys the free units and their holder, and the stock.
  void Clear() override {
    while (this->FreeCount() > 0) {
      if (T* unit = this->Pop()) {
        unit->GetNode()->Destroy();
      } else {
        KLog::Error("Clear Set [{0}] pool find null.", m_resourceName);
      }
    }
    if (m_pool) m_pool->Destroy();
    if (m_stockHolder) m_stockHolder->Destroy();
    m_stock.clear();
  }

  // Makes units ahead of need until the stock holds `units`, and keeps it warm at that size: units taken from it are
  // made again a few at a time as units come back to the pool. A unit of the stock stands in for a new one: it is
  // taken only when no free unit is left, and it is then what a new unit would have been, for it has never been
  // enabled or started, and what it readied ahead of its resource has lain inert. The stock waits under an inactive
  // node of the scene, and goes with it.
  void Stock(size_t units) {
    PruneStock();
    m_wanted = std::max(m_wanted, units);
    if (m_stock.size() >= units) return;
    engine::Node& holder = StockHolder();
    m_stock.reserve(units);
    while (m_stock.size() < units) m_stock.push_back(Stocked(MakeAhead(holder)));
  }

 protected:
  T* Create() override {
    PruneStock();
    while (!m_stock.empty() && !m_stock.back().unit) m_stock.pop_back();
    if (m_stock.empty()) return Make(nullptr);
    T* unit = m_stock.back().unit.Get();
    m_stock.pop_back();
    // The next is taken as a rule a whole monster's work later, and has lain untouched since it was made.
    if (!m_stock.empty()) m_stock.back().Prefetch();
    // Onto the scene's top level, last, and enabled there, where a new unit would have been made.
    unit->GetNode()->SetParent(nullptr);
    return unit;
  }
  void Show(T& unit) override { unit.GetNode()->SetActive(true); }
  void Hide(T& unit) override {
    unit.GetNode()->SetActive(false);
    unit.GetNode()->SetParent(Holder());
    TopUp();
  }

  // Enabling a unit reads what destroying it would: its nodes, their lists and the first lines of their components.
  void AskAhead(const T& unit, int level) const override { unit.GetNode()->AskAheadOfDestroy(level); }

  engine::Node* Holder() const { return m_pool.Get(); }

 private:
  T* Make(engine::Node* parent) {
    T* unit = engine::Node::Create(m_resourceName, parent)->template AddComponent<T>();
    unit->SetResourceName(m_resourceName);
    return unit;
  }
  // A unit that can ready its resource ahead does so in the stock.
  T* MakeAhead(engine::Node& holder) {
    T* unit = Make(&holder);
    if constexpr (requires { unit->PrepareAhead(); }) unit->PrepareAhead();
    return unit;
  }
  engine::Node& StockHolder() {
    if (!m_stockHolder) {
      m_stockHolder = engine::Node::Create(Format("Stock [{0}]", m_resourceName));
      m_stockHolder->SetActive(false);
    }
    return *m_stockHolder;
  }
  // Forgets the stock once it has gone with its scene, and the size that it was kept at with it.
  void PruneStock() {
    if (m_stockHolder) return;
    m_stock.clear();
    m_wanted = 0;
  }
  // Makes one unit for a stock that has been drawn on, within a frame's share.
  void TopUp() {
    PruneStock();
    if (m_stock.size() >= m_wanted) return;
    if (const int64_t frame = Clock::Main().FrameCount(); frame != m_topUpFrame) {
      m_topUpFrame = frame;
      m_toppedUp = 0;
    }
    if (m_toppedUp >= kTopUpsPerFrame) return;
    ++m_toppedUp;
    m_stock.push_back(Stocked(MakeAhead(StockHolder())));
  }

  // A blow on a crowd gives hundreds back at once, seconds after it drew on the stock.
  static constexpr int kTopUpsPerFrame = 4;

  std::string m_resourceName;
  Handle<engine::Node> m_pool;
  // A unit of the stock, with the addresses of its pieces, which are only ever asked for ahead and never read.
  struct Stocked {
    explicit Stocked(T* made)
        : unit(made),
          component(made),
          node(made->GetNode()),
          beneath(node->ChildCount() > 0 ? node->Child(0) : nullptr) {}
    void Prefetch() const {
      unit.Prefetch();
      PrefetchBytes(component, sizeof(T));
      PrefetchBytes(node, sizeof(engine::Node));
      // Enabling the unit looks at the flags of what it readied ahead, which stays inactive.
      if (beneath) __builtin_prefetch(beneath);
    }

    Handle<T> unit;
    const T* component;
    const engine::Node* node;
    const engine::Node* beneath;
  };

  Handle<engine::Node> m_stockHolder;
  std::vector<Stocked> m_stock;
  size_t m_wanted = 0;
  // The frame whose share of new units for the stock `m_toppedUp` counts.
  int64_t m_topUpFrame = -1;
  int m_toppedUp = 0;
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
  // Makes units of the name ahead of need until its pool's stock holds `units`; see UnitPool::Stock.
  template <class T>
  void Stock(const std::string& name, size_t units) {
    if (PoolOf<T>* pool = Typed<T>(Open<T>(name), name, "Stock")) pool->Stock(units);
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
