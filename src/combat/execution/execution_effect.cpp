/*
 * Carries out one clip of a cast. Awake turns the clip's times into delays, BeginExecute starts
 * the timers, and TriggerEffect does the clip's work before it announces it. Animation, sound and
 * particles are only published as events on the caster, while collisions and action events act
 * through the parent execution and its skill.
 */
#include "combat/execution/execution_effect.h"

#include "combat/abilities/skill_ability.h"
#include "combat/effects/ability_effect_component.h"
#include "combat/entity/combat_entity.h"
#include "combat/execution/skill_execution.h"
#include "combat/items/item_spawning.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {

void ExecutionEffect::Awake() {
  SetName("ExecuteClipData");
  const bool isActionEvent = m_clip->ExecuteClipType == ExecuteClipType::ActionEvent;
  // Both times stay 0 here, so BeginExecute sets no end timer and EndEffect is not called by one.
  if (!isActionEvent && m_clip->Duration() <= 0) return;
  const float speedFactor = ParentExecution().OwnerEntity().SpeedFactor();
  // At a speed factor of 2, a clip from 1 s to 3 s runs from 0.5 s to 1.5 s. The factor is read
  // once, so a later change of attack speed does not move the clip.
  m_startTime = m_clip->StartTime / speedFactor;
  if (!isActionEvent) m_endTime = m_clip->EndTime / speedFactor;
}

void ExecutionEffect::OnDestroy() {
  m_startTimer.Cancel();
  m_endTimer.Cancel();
}

SkillExecution& ExecutionEffect::ParentExecution() const { return *GetParent<SkillExecution>(); }

void ExecutionEffect::BeginExecute() {
  if (m_startTime > 0) {
    m_startTimer.After(m_startTime, {this, &ExecutionEffect::TriggerEffect});
  } else {
    TriggerEffect();
  }
  // Both delays count from this call, not from the trigger. A clip that fired just above may have
  // ended the cast and this object with it; a timer started after OnDestroy would never be
  // cancelled.
  if (m_endTime > 0 && !IsDisposed()) m_endTimer.After(m_endTime, {this, &ExecutionEffect::EndEffect});
}

void ExecutionEffect::TriggerEffect() {
  Perform();
  Publish(ExecuteEffectEvent{this});
  FireEvent("TriggerEffect");
}

void ExecutionEffect::Perform() {
  SkillExecution& execution = ParentExecution();
  CombatEntity& caster = execution.OwnerEntity();
  const ParticleEffectData& particles = m_clip->ParticleEffectData;
  switch (m_clip->ExecuteClipType) {
    case ExecuteClipType::CollisionExecute: SpawnCollisionItem(execution, m_clip); break;
    case ExecuteClipType::ActionEvent: PerformActionEvent(); break;
    case ExecuteClipType::Animation: caster.Publish(CombatAnimatorEvent{}); break;
    case ExecuteClipType::Audio: caster.Publish(CombatAudioEvent{m_clip->AudioData.AudioClip}); break;
    case ExecuteClipType::ParticleEffect:
      caster.Publish(CombatParticleEffectEvent{execution.ExecutionObject()->Id, particles.ParticleEffectKey,
                                               particles.AttachPointType});
      break;
  }
}

void ExecutionEffect::PerformActionEvent() {
  const SkillExecution& execution = ParentExecution();
  SkillAbility* skill = execution.SkillAbility();
  if (!skill) return;
  const ActionEventData& event = m_clip->ActionEventData;
  // A follow-up inherits the target and point of this cast, and no effects are assigned here.
  if (event.ActionEventType == FireEventType::TriggerNewExecution) {
    skill->StartFollowUp(event.NewExecution, execution.InputTarget, execution.InputPoint);
    return;
  }

  framework::KLog::Debug("ExecutionAssignToTargetComponent OnTriggerExecutionEffect {0} {1}",
                         execution.InputTarget ? execution.InputTarget->Name() : "", event.EffectApply);
  // A live input target takes precedence over the target list. The loop runs over its own copy of
  // the handles, since an effect may change the list or end the execution, and each handle is
  // tested again when its turn comes.
  const auto targets = execution.InputTarget ? std::vector{execution.InputTarget} : execution.SkillTargets;
  for (const Handle<CombatEntity>& target : targets) {
    if (target) skill->Effects().AssignEffects(target.Get(), event.EffectApply);
  }
}

}  // namespace emberwick::combat
