// The roots of the combat classes in the entity model.
#pragma once

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "framework/core/entity/component.h"
#include "framework/core/entity/entity.h"

namespace emberwick::combat {

class CombatEntity;

using Component = framework::Component;

class CombatEntityBase : public framework::Entity {};

// An entity that has a place in the world.
class IPosition {
 public:
  Vec3 Position() const { return m_position; }
  void SetPosition(Vec3 position) { m_position = position; }
  Quat Rotation() const { return m_rotation; }
  void SetRotation(Quat rotation) { m_rotation = rotation; }

 protected:
  ~IPosition() = default;

 private:
  Vec3 m_position{};
  Quat m_rotation{1, 0, 0, 0};
};

// Receives the action that passes an action point.
using ActionPointHandler = Delegate<void(CombatEntityBase&)>;
using ConditionHandler = Delegate<void()>;

}  // namespace emberwick::combat
