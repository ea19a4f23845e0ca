// Pools of unit heads, which stay active while parked: on a canvas far out of sight.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/presentation/scene/unit_pool.h"

namespace emberwick::framework {

template <class T>
class HeadPool : public UnitPool<T> {
 public:
  HeadPool(std::string resourceName, engine::Node* root) : UnitPool<T>(std::move(resourceName), root) {
    this->Holder()->template AddComponent<engine::Canvas>();
  }

 protected:
  void Hide(T& head) override {
    head.GetNode()->SetParent(this->Holder());
    head.GetNode()->SetLocalPosition(kZero);
  }
};

class HeadPoolManager : public Singleton<HeadPoolManager, PoolTable<HeadPool>> {
 public:
  static constexpr int kSortingOrder = -9;

  HeadPoolManager() : Singleton("HeadPoolManager", "PoolManager", kFarOutOfSight) {
    Root()->SetLayer(engine::kUILayer);
    Root()->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    Root()->SetLocalPosition(kFarOutOfSight);
  }

  // Takes a head of any name, even one that was never spawned here.
  template <class T>
  void Free(const std::string& name, T* head) {
    Open<T>(name);
    PoolTable::Free(name, head);
  }
};

}  // namespace emberwick::framework
