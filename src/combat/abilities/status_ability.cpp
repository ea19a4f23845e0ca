/*
 * Carries a status through its life: Apply sets it up and activates it, a timer repeats or ends
 * it, and EndAbility ends its children, tells the carrier and destroys it. Activating or repeating
 * can end the status itself, so both check IsDisposed before going on.
 */
#include "combat/abilities/status_ability.h"

#include <utility>

#include "combat/effects/ability_effect.h"
#include "combat/effects/ability_effect_component.h"
#include "combat/entity/combat_entity.h"
#include "combat/execution/skill_execution.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {

void StatusAbility::Awake() {
  SetName(std::to_string(m_config->ID));
  BuildEffects(m_config->Effects);
}

void StatusAbility::Apply(CombatEntity* owner, const StatusParams& params) {
  // The applier is set first because child statuses are applied in its name, and the parameters go
  // in before activation so that the effects start with them.
  m_owner = owner;
  ProcessInputKVParams(params);
  AddComponent<StatusLifeTimeComponent>();
  TryActivateAbility();
}

void StatusAbility::ProcessInputKVParams(const StatusParams& params) {
  for (const Handle<AbilityEffect>& effect : Effects().AbilityEffects()) effect->SubstituteParams(params);
}

void StatusAbility::ActivateAbility() {
  FireEvent("ActivateAbility");
  if (m_config->EnableChildrenStatuses) AttachChildStatuses(m_config->ChildrenStatuses);
  if (IsDisposed()) return;
  Enable = true;
  Effects().SetEnable(true);
}

void StatusAbility::RepeatActivateAbility() {
  FireEvent("RepeatActivateAbility");
  // A copy, since a child's effects may end this status and empty the list during the loop.
  for (const Handle<StatusAbility>& child : std::vector(ChildrenStatuses())) {
    if (child) child->RepeatActivateAbility();
  }
  if (IsDisposed()) return;
  Enable = true;
  Effects().ReEnableEffect();
  Effects().AssignEffects(TargetEntity.Get());
}

void StatusAbility::EndAbility() {
  // Ending the children or telling the carrier may lead back here; the flag makes that second call
  // do nothing.
  if (IsDisposed() || std::exchange(m_isEnding, true)) return;
  framework::KLog::Debug("{0}状态结束", m_config->ID);
  EndChildStatuses();
  if (CombatEntity* carrier = ParentEntity()) carrier->OnStatusRemove(*this);
  Destroy(this);
}

SkillExecution* StatusAbility::CreateExecution() {
  return m_owner ? m_owner->AddChild<SkillExecution>(this, nullptr) : nullptr;
}

void StatusLifeTimeComponent::ResetTime() {
  StatusAbility* status = GetEntity<StatusAbility>();
  const float duration = status->GetDuration();
  const float frequency = status->GetFrequencyTime();
  const Delegate<> end{status, &StatusAbility::EndAbility};
  // A DurationTime of 5000 with a FrequencyTime of 1000 repeats every second and ends after 5.
  // When both are 0 no task is set, and the status stays until something else ends it.
  if (duration >= 0 && frequency > 0) {
    m_timeTask.Every(frequency, {status, &StatusAbility::RepeatActivateAbility}, duration, end);
  } else if (duration > 0 && frequency == 0) {
    m_timeTask.After(duration, end);
  }
}

}  // namespace emberwick::combat
