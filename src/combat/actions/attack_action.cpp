/*
 * Times a normal attack and lets a block ability mark it as blocked by chance. ApplyAttackAwait
 * passes the Pre points, winds up, starts the creator's execution, follows through, passes the
 * Post points and destroys the action. The block ability listens on its owner for
 * PreReceiveAttackEffect and reaches the running execution through the attack.
 */
#include "combat/actions/attack_action.h"

#include "combat/abilities/attack_ability.h"
#include "combat/entity/combat_entity.h"
#include "framework/core/random_helper.h"
#include "framework/core/time/timer_component.h"

namespace emberwick::combat {
namespace {

constexpr int64_t kWindUpMs = 1000;
constexpr int64_t kFollowThroughMs = 300;

}  // namespace

GameTask<> AttackAction::ApplyAttackAwait() {
  m_isAwaiting = true;
  TriggerActionPoints(ActionPointType::PreGiveAttack, ActionPointType::PreReceiveAttack);
  co_await framework::TimerComponent::Instance().WaitAsync(kWindUpMs);
  ApplyAttack();
  co_await framework::TimerComponent::Instance().WaitAsync(kFollowThroughMs);
  // The action may have been destroyed during the waits, for example along with its creator.
  if (IsDisposed()) co_return;
  TriggerActionPoints(ActionPointType::PostGiveAttack, ActionPointType::PostReceiveAttack);
  // FinishAction does nothing once m_isAwaiting is set, so the action is destroyed directly.
  Destroy(this);
}

void AttackAction::ApplyAttack() {
  // The creator may be gone by the end of the wind-up.
  if (!Creator) return;
  AttackExecution = Creator->AttackAbility->CreateExecution();
  AttackExecution->AttackAction = this;
  AttackExecution->BeginExecute();
}

void AttackAction::FinishAction() {
  // The execution ends before the follow-through does, which still has its action points to pass.
  if (!m_isAwaiting) ActionExecution::FinishAction();
}

void AttackBlockAction::ApplyBlock() {
  if (AttackExecution) AttackExecution->SetBlocked();
  FinishAction();
}

void AttackBlockActionAbility::Awake() {
  OwnerEntity()->ListenActionPoint(ActionPointType::PreReceiveAttackEffect,
                                   {this, &AttackBlockActionAbility::TryBlock});
}

void AttackBlockActionAbility::TryBlock(CombatEntityBase& action) {
  const auto* attack = dynamic_cast<AttackAction*>(&action);
  if (!attack || !IsAbilityEffectTrigger()) return;
  AttackBlockAction* block = TryMakeAction();
  if (!block) return;
  block->AttackExecution = attack->AttackExecution;
  block->ApplyBlock();
}

bool AttackBlockActionAbility::IsAbilityEffectTrigger() const {
  const auto* chance = GetComponent<AbilityProbabilityTriggerComponent>();
  // Without the component there is no block. A Probability of 0 never blocks either, since the
  // roll starts at 0.
  return chance && framework::RandomHelper::RandomNumber(0, kBasisPoints) < chance->Probability;
}

}  // namespace emberwick::combat
