/*
 * Requests to walk or stand are turned into calls on the path follower and the fighter's state
 * machine. MoveTo and Patrol ask for a path first and queue a walking state only if there is one.
 * The follower reports back through CompleteCallback, which also fires inside a failed
 * SetDestination and inside Stop, so OnSetDestination can run in the middle of the methods here. A
 * monster's tree loads asynchronously: the seek position and the attack flag are kept in members
 * meanwhile and written into it by OnTreeLoaded.
 */
#include "battle/units/motion/behavior_component.h"

#include "battle/units/ai/monster_tasks.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/motion/custom_nav_component.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "battle/units/team/team_unit.h"
#include "engine/base/arena.h"
#include "engine/behaviour/behaviour_tree.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::battle {

using enum CharacterStateType;
using combat::FighterKind;

void BehaviorComponent::Awake() {
  // The reference cast throws std::bad_cast when the owner is no fighter, so m_fighter is never
  // left null by a wrong owner.
  m_fighter = &dynamic_cast<SceneFighterObject&>(*Owner());
  m_nav = m_fighter->GetComponent<CustomNavComponent>();
  m_nav->CompleteCallback = {this, &BehaviorComponent::OnSetDestination};
}

// True means that a path is in hand, not that a walking state was queued.
bool BehaviorComponent::MoveTo(Vec3 targetPosition) {
  if (m_nav->SetDestination(targetPosition) != ENavAgentErrorCode::Success) {
    if (const auto* hero = dynamic_cast<SceneFighterHeroUnit*>(m_fighter)) {
      // A hero without a team stays where it is, and no idle state is queued for it here or by the
      // callback.
      if (const TeamUnit* team = hero->OwnerParent()) m_fighter->SetPosition(team->GetPos());
    } else {
      QueueIdle();
    }
    return false;
  }

  FSMComponent& fsm = m_fighter->Fsm();
  // A unit in any other state keeps that state and just gets the new path.
  if (fsm.IsDeadOrDying() || !(fsm.IsIn(IDLE_STATE) || fsm.IsIn(SKILL_STATE) || fsm.IsIn(FIGHT_IDLE_STATE))) {
    return true;
  }
  const auto* haste = m_fighter->GetAttribute<FloatAttribute>(EPropertyType::MoveSpeedAdd);
  // A missing attribute or a value of exactly 1 gives the plain walk; 1.2 gives the sprint.
  if (haste && haste->Value() > 1) {
    fsm.FSMNextState<MainCharacterSprintMove>();
  } else {
    fsm.FSMNextState<MainCharacterMoveState>();
  }
  return true;
}

// Unlike MoveTo, this asks for the walking state from whatever state a living unit is in, never
// sprints, and leaves a hero in place when there is no way.
bool BehaviorComponent::Patrol(Vec3 pos) {
  if (m_nav->SetDestination(pos) != ENavAgentErrorCode::Success) {
    QueueIdle();
    return false;
  }
  if (!m_fighter->Fsm().IsDeadOrDying()) m_fighter->Fsm().FSMNextState<MainCharacterMoveState>();
  return true;
}

void BehaviorComponent::StopPatrol() {
  m_nav->Stop();
  // Stop has already queued idle through the callback for other kinds, but not for a hero, which
  // needs this call.
  QueueIdle();
}

void BehaviorComponent::Idle() {
  m_nav->Stop();
  m_fighter->Fsm().RequestIdle();
}

void BehaviorComponent::Dead() {
  // Dead first: stopping tells the arrival, which would otherwise queue an idle state only for this one to replace it.
  m_fighter->Fsm().RequestDead();
  m_nav->Stop();
  DisableBehavior();
}

void BehaviorComponent::ForbidMove(bool isForbid) {
  // Lifting the ban only sets the flag: the path was dropped by Idle, so the walk has to be asked
  // for again.
  m_isCanMove = !isForbid;
  if (isForbid) Idle();
}

bool BehaviorComponent::IsNavigation() const { return m_nav->IsNavigationPath(); }

// A hero's slot moves on with its team, so it keeps running from one short path to the next.
void BehaviorComponent::OnSetDestination() {
  if (m_fighter->Kind() != FighterKind::Hero) QueueIdle();
}

// Unlike RequestIdle, this also calls off a walk that an idle unit has queued.
void BehaviorComponent::QueueIdle() {
  FSMComponent& fsm = m_fighter->Fsm();
  // A queued attack is kept rather than replaced by idling. A unit that idles with an empty queue
  // needs nothing, while one that idles with a walk queued goes on to the next line.
  if (fsm.IsDeadOrDying() || fsm.IsQueued(SKILL_STATE) || (fsm.IsIn(IDLE_STATE) && !fsm.HasQueued())) return;
  fsm.FSMNextState<MainCharacterIdleState>();
}

void BehaviorComponent::SetBehaviorTree(const std::string& behaviorTreeName) {
  if (behaviorTreeName.empty() || m_fighter->Kind() != FighterKind::Monster) return;
  m_behaviorTree = m_fighter->GetNode()->AddComponent<engine::BehaviourTree>();
  m_behaviorTree->SetRestartWhenComplete(true);
  // The name is captured by value, because the load may complete after the caller's string is
  // gone.
  const auto onLoaded = [this, behaviorTreeName](engine::AssetPtr<engine::BehaviourTreeAsset> asset) {
    OnTreeLoaded(behaviorTreeName, asset);
  };
  framework::ResourceMgr::Instance().LoadAsset<engine::BehaviourTreeAsset>(behaviorTreeName, {this, onLoaded});
}

void BehaviorComponent::OnTreeLoaded(const std::string& name,
                                     const engine::AssetPtr<engine::BehaviourTreeAsset>& asset) {
  if (!asset) return framework::KLog::Debug("加载行为资源{0}失败了!!", name);
  // Time has passed since the load was asked for, so the tree is tested again before it is used.
  if (!m_behaviorTree) return;
  // The tree is walked with its unit in every frame, so it is built beside it, though the load completes apart.
  const Arena::Scope beside(Arena::Holds(this));
  engine::BehaviourVariables& variables = m_behaviorTree->Variables();
  variables.Set("SelfObject", Handle<SceneFighterObject>(m_fighter));
  variables.Set("IsCanAttack", m_isCanAttack);
  variables.Set("IsCanNavigation", true);
  m_behaviorTree->Load(*asset, MonsterTasks());
  // Both setters write only variables that the tree defines, so they are repeated after Load, when
  // values given earlier can find their place.
  SetSeekPosition(m_seekPosition);
  SetCanAttack(m_isCanAttack);
  if (!m_isBehaviorDisabled) EnableBehavior();
}

void BehaviorComponent::EnableBehavior() {
  // Cleared before the early return, so a call made before there is a tree still lets it start
  // once loaded.
  m_isBehaviorDisabled = false;
  if (!m_behaviorTree || m_fighter->IsDead()) return;
  m_behaviorTree->SetEnabled(true);
  m_behaviorTree->Play();
}

void BehaviorComponent::DisableBehavior() {
  // Noted even without a tree, because OnTreeLoaded reads it: a unit that dies while its tree is
  // loading does not start it.
  m_isBehaviorDisabled = true;
  if (!m_behaviorTree) return;
  m_behaviorTree->Stop();
  m_behaviorTree->SetEnabled(false);
}

void BehaviorComponent::SetSeekPosition(Vec3 position) {
  // Zero stands for no position, so it neither clears an earlier one nor reaches the tree.
  if (position == kZero) return;
  m_seekPosition = position;
  if (m_behaviorTree) m_behaviorTree->Variables().SetIfDefined("SeekPosition", position);
}

void BehaviorComponent::SetCanAttack(bool canAttack) {
  m_isCanAttack = canAttack;
  if (m_behaviorTree) m_behaviorTree->Variables().SetIfDefined("CanAttack", canAttack);
}

// The target is passed straight on and not remembered, so a call before SetBehaviorTree has no
// effect.
void BehaviorComponent::SetAttackTarget(SceneFighterObject* target) {
  if (m_behaviorTree) m_behaviorTree->Variables().SetIfDefined("AttackTarget", Handle<SceneFighterObject>(target));
}

}  // namespace emberwick::battle
