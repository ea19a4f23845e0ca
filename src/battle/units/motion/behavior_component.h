// Turns a fighter's wishes to walk and stand into paths and states, and hosts a monster's behaviour tree.
#pragma once

#include <string>

#include "battle/units/base/scene_object_component.h"
#include "engine/assets/asset.h"
#include "engine/base/handle.h"
#include "engine/base/maths.h"

namespace emberwick::engine {
class BehaviourTree;
struct BehaviourTreeAsset;
}  // namespace emberwick::engine

namespace emberwick::battle {

class CustomNavComponent;
class SceneFighterObject;

// Add it after the fighter's CustomNavComponent.
class BehaviorComponent final : public SceneObjectComponent {
 public:
  // False when there is no way, or the unit stands there already: a hero then jumps to its team, the rest go idle.
  bool MoveTo(Vec3 targetPosition);
  bool Patrol(Vec3 pos);
  void StopPatrol();
  void Idle();
  void Dead();
  // Stops the unit and clears IsCanMove, which those who ask for a walk are to test.
  void ForbidMove(bool isForbid);
  bool IsCanMove() const { return m_isCanMove; }
  bool IsNavigation() const;
  CustomNavComponent& Nav() const { return *m_nav; }

  // Monsters only. The tree starts when it has loaded, unless it was disabled or the unit has died. It gets the
  // variables SelfObject (a Handle<SceneFighterObject>), IsCanAttack and IsCanNavigation.
  void SetBehaviorTree(const std::string& behaviorTreeName);
  // Null before SetBehaviorTree.
  engine::BehaviourTree* BehaviorTree() const { return m_behaviorTree.Get(); }
  void EnableBehavior();
  void DisableBehavior();
  // These write SeekPosition, CanAttack and AttackTarget (a Handle<SceneFighterObject>), where the tree defines them.
  void SetSeekPosition(Vec3 position);
  void SetCanAttack(bool canAttack);
  void SetAttackTarget(SceneFighterObject* target);
  // Zero until one is given.
  Vec3 SeekPosition() const { return m_seekPosition; }
  bool IsCanAttack() const { return m_isCanAttack; }

 private:
  void Awake() override;
  void OnSetDestination();
  void QueueIdle();
  void OnTreeLoaded(const std::string& name, const engine::AssetPtr<engine::BehaviourTreeAsset>& asset);

  SceneFighterObject* m_fighter = nullptr;
  CustomNavComponent* m_nav = nullptr;
  Handle<engine::BehaviourTree> m_behaviorTree;
  Vec3 m_seekPosition{0.f};
  bool m_isBehaviorDisabled = false;
  bool m_isCanMove = true;
  bool m_isCanAttack = true;
};

}  // namespace emberwick::battle
