// The bases of the behaviour-tree leaves that work on the fighter which carries the tree.
#pragma once

#include "battle/units/fighter/scene_fighter_object.h"
#include "battle/units/motion/behavior_component.h"
#include "engine/behaviour/task.h"

namespace emberwick::battle {

// Only a BehaviorComponent hosts these trees, so there always is a fighter that has one.
template <class Leaf>
class FighterTask : public Leaf {
 protected:
  void OnAwake() override {
    m_fightOwner = this->GetNode().template GetComponent<SceneFighterObject>();
    m_behavior = m_fightOwner->GetComponent<BehaviorComponent>();
  }

  SceneFighterObject& Owner() const { return *m_fightOwner; }
  BehaviorComponent& Behavior() const { return *m_behavior; }
  // Null when there is none.
  SceneFighterObject* Target() const { return m_fightOwner->AttackTarget.Get(); }
  float DistanceTo(const Vec3& point) const { return Distance(m_fightOwner->GetPos(), point); }

 private:
  SceneFighterObject* m_fightOwner = nullptr;
  BehaviorComponent* m_behavior = nullptr;
};

using FighterAction = FighterTask<engine::BehaviourAction>;
using FighterConditional = FighterTask<engine::BehaviourConditional>;

void AddFighterActions(engine::TaskRegistry& tasks);
void AddFighterConditionals(engine::TaskRegistry& tasks);

}  // namespace emberwick::battle
