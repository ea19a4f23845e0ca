// Components that stand for one loaded resource.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "framework/presentation/resources/creater_base.h"

namespace emberwick::framework {

class UnitBase : public engine::Component {
 public:
  const std::string& ResourceName() const { return m_resourceName; }
  void SetResourceName(std::string name) { m_resourceName = std::move(name); }

  // Destroys the unit's node.
  virtual void Destroy() { GetNode()->Destroy(); }
  virtual void Free() {}

 private:
  std::string m_resourceName;
};

// A unit whose resource is a template. The instance hangs under it, and goes with it.
class GameUnitBaseNew : public UnitBase {
 public:
  virtual void InitResource(std::string resourceName, CreateCallback action);
  void Create() { m_creater->Create(); }
  GameObjectResourceCreaterNew* Creater() const { return m_creater.get(); }

  virtual void MeshSetOver() { m_setOver = true; }
  bool IsSetOver() const { return m_setOver; }

 protected:
  // Replaces the creator, and with it any earlier instance.
  template <class CreaterType>
  void StartLoading(std::string resourceName, CreateCallback action) {
    ReleaseCreater();
    m_creater = std::make_unique<CreaterType>(std::move(resourceName), GetNode(),
                                              Delegate<>{this, &GameUnitBaseNew::Create}, std::move(action));
    m_creater->Load();
  }

  // An override calls this.
  void OnDestroyed() override { ReleaseCreater(); }
  // Lets go of the creator, and with it any earlier instance.
  void ReleaseCreater();
  // Takes a creator that is about to make the instance.
  void AdoptCreater(std::unique_ptr<GameObjectResourceCreaterNew> creater) { m_creater = std::move(creater); }

 private:
  std::unique_ptr<GameObjectResourceCreaterNew> m_creater;
  bool m_setOver = false;
};

}  // namespace emberwick::framework
