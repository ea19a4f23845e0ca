// The root of the entity tree. Its Update is the only tick that entities and their components get.
#pragma once

#include "framework/core/entity/entity.h"
#include "framework/core/entity/entity_registry.h"

namespace emberwick::framework {

class MasterEntity final : public Entity {
 public:
  // Makes the master unless there is one.
  static MasterEntity* Create() {
    if (!Instance()) EntityRegistry::Instance().m_master = std::make_unique<MasterEntity>();
    return Instance();
  }
  // Null before Create and after Destroy.
  static MasterEntity* Instance() { return static_cast<MasterEntity*>(EntityRegistry::Instance().m_master.get()); }
  // Roots made with Entity::Create are not its children, and live on.
  static void Destroy() { Entity::Destroy(Instance()); }

  void Update() override { EntityRegistry::Instance().UpdateComponents(); }
};

}  // namespace emberwick::framework
