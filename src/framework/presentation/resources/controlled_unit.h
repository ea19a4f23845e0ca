// Units whose instance carries a controller component, and the creators that hand it to them.
#pragma once

#include <concepts>
#include <string>

#include "framework/core/log/klog.h"
#include "framework/presentation/resources/unit_base.h"

namespace emberwick::framework {

struct GameUnitBaseInfo {};
class MeshControllerBase : public engine::Component {};

// Gets or adds a T on the instance and makes it the controller of the Unit on the root.
template <class Unit, class T>
class ControlledUnitCreater : public GameObjectResourceCreaterNew {
 public:
  using GameObjectResourceCreaterNew::GameObjectResourceCreaterNew;

 protected:
  bool Attach(engine::Node& instance) override {
    try {
      GameObjectResourceCreaterNew::Attach(instance);
      m_root->template GetComponent<Unit>()->SetMeshController(instance.GetOrAddComponent<T>());
      return true;
    } catch (const std::exception& error) {
      const TracedError traced(error.what());
      KLog::Error("res:{0} Exception:{1} Strace:{2}", m_resourceName, traced.what(), traced.StackTrace());
      return false;
    }
  }
  std::string RootGoneMessage() const override {
    return "GameObjectResourceCreaterNew ResourceLoadSuccess But NoUse, The m_root is null or destroy, root name:" +
           m_rootName + " resName:" + m_resourceName;
  }

 private:
  std::string m_rootName = m_root ? m_root->Name() : "";
};

template <class Unit, class T>
using ControlledUICreater = CreaterWithLoader<ControlledUnitCreater<Unit, T>, &ResourceMgrInstance::LoadUIAsset>;
template <class Unit, class T>
using GameObjectWeaponResourceCreate =
    CreaterWithLoader<ControlledUnitCreater<Unit, T>, &ResourceMgrInstance::LoadObjectAsset>;

// T is the controller, and U whatever the unit keeps about itself.
template <std::derived_from<MeshControllerBase> T, std::derived_from<GameUnitBaseInfo> U = GameUnitBaseInfo>
class ControlledUnit : public GameUnitBaseNew {
 public:
  void InitResource(std::string resourceName, CreateCallback action) override {
    try {
      StartLoading<ControlledUnitCreater<ControlledUnit, T>>(resourceName, std::move(action));
    } catch (const std::exception& error) {
      KLog::Error("<color=0000FF>{0} RES:{1}</color>", error.what(), resourceName);
    }
  }

  U& Info() { return m_info; }
  T* MeshController() const { return m_meshController.Get(); }
  // Destroys the previous controller's node. Null adds a controller to the unit's own.
  void SetMeshController(T* controller) {
    if (T* previous = MeshController(); previous && previous != controller) {
      previous->GetNode() == GetNode() ? previous->DestroyComponent() : previous->GetNode()->Destroy();
    }
    m_meshController = controller ? controller : GetNode()->template AddComponent<T>();
    MeshSetOver();
  }

 private:
  Handle<T> m_meshController;
  U m_info;
};

}  // namespace emberwick::framework
