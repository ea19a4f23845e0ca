// How a fighter answers what happens to its twin in the combat rules.
#include "battle/level/scene_fight_manager.h"
#include "battle/units/fighter/scene_fighter_object.h"
#include "battle/units/model/model_component.h"
#include "battle/units/states/attack_states.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/skill_ability.h"
#include "combat/abilities/spell_component.h"
#include "combat/abilities/status_ability.h"
#include "combat/actions/add_status_action.h"
#include "combat/actions/cure_action.h"
#include "combat/actions/damage_action.h"
#include "combat/actions/spell_action.h"
#include "combat/effects/ability_effect.h"
#include "combat/execution/skill_execution.h"
#include "engine/base/cast.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/effects/particle_system_base.h"

namespace emberwick::battle {
namespace {

using combat::CombatEntityBase;

// The ability whose effect led to the action, when it is a T.
template <class T>
const T* SourceAbilityOf(const combat::ActionExecution& action) {
  // The way leads from the action to the assignment that caused it, on to the effect and then to
  // the ability that owns it. Damage or a cure that did not come from an effect has no assignment
  // and gives null, as does an ability of another kind, so callers need only one check.
  const combat::EffectAssignAction* assignment = action.SourceAssignAction.Get();
  if (!assignment || !assignment->AbilityEffect) return nullptr;
  return CastTo<const T>(&assignment->AbilityEffect->OwnerAbility());
}

}  // namespace

// The bindings end with the entity.
void SceneFighterObject::BindCombatEntity() {
  using enum combat::ActionPointType;
  using Self = SceneFighterObject;
  combat::CombatEntity& entity = *m_combatEntity;
  // Handlers for action points all receive a CombatEntityBase, so each one casts it to the kind of
  // action that its point stands for. Binding a handler to another point means checking that cast
  // too.
  entity.ListenActionPoint(PreSpell, {this, &Self::OnPreSpell});
  entity.ListenActionPoint(PostSpell, {this, &Self::OnPostSpell});
  entity.ListenActionPoint(PostReceiveDamage, {this, &Self::OnReceiveDamage});
  entity.ListenActionPoint(PostReceiveStatus, {this, &Self::OnReceiveStatus});
  entity.Subscribe<combat::RemoveStatusEvent>({this, &Self::OnRemoveStatus});
  entity.Subscribe<combat::CombatAnimatorEvent>({this, &Self::OnSkillPlayAnimation});
  entity.Subscribe<combat::CombatAudioEvent>({this, &Self::OnPlaySFX});
  entity.Subscribe<combat::CombatParticleEffectEvent>({this, &Self::OnEffectParticle});
  entity.Spells().LoadExecutionObjects();
  entity.ListenActionPoint(PostCauseDamage, {this, &Self::OnCauseDamage});
  entity.ListenActionPoint(PreReceiveDamage, {this, &Self::OnPreReceiveDamage});
  entity.ListenActionPoint(PostGiveCure, {this, &Self::OnGiveCure});
  entity.ListenActionPoint(PostReceiveCure, {this, &Self::OnReceiveCure});
}

void SceneFighterObject::OnPreSpell(CombatEntityBase& action) {
  // A cast to a reference: an action of another kind throws std::bad_cast, where the damage
  // handlers test a pointer and return.
  const auto& cast = dynamic_cast<combat::SpellAction&>(action);
  // A single target comes first, and the input point counts only when there is no list of targets
  // either.
  if (cast.InputTarget) {
    Face(cast.InputTarget->Position());
  } else if (cast.SkillTargets.empty()) {
    // A cast at several targets has no point to turn to.
    Face(cast.InputPoint);
  }
  // Without an execution the unit has turned, but listeners hear nothing. The update that follows
  // names its class, so it runs this version even where a subclass overrides OnUpdate.
  if (!cast.SkillExecution) return;
  // Clips that fire at once must see the new facing.
  SceneFighterObject::OnUpdate();
  m_event->OnEvent(ESceneObjectEvent::PreSpell, this);
}

void SceneFighterObject::OnCauseDamage(CombatEntityBase& action) {
  const auto* blow = CastTo<combat::DamageAction>(&action);
  // The rules deal in entities and the fight manager in units; a target with no unit behind it is
  // not passed on.
  SceneFighterObject* victim = blow ? UnitOf(blow->Target.Get()) : nullptr;
  if (victim) SceneFightManager::Instance().Attack(this, victim, blow->DamageValue);
}

void SceneFighterObject::OnPreReceiveDamage(CombatEntityBase& action) {
  if (auto* blow = CastTo<combat::DamageAction>(&action)) {
    // Listeners get the blow itself through a non-const pointer, while it is still pending.
    m_event->OnEvent(ESceneObjectEvent::PreReceiveDamage, blow);
  }
}

void SceneFighterObject::OnReceiveDamage(CombatEntityBase& action) {
  const auto* blow = CastTo<combat::DamageAction>(&action);
  if (!blow) return;
  // A miss and IsUnderAttack decide over the flash alone; the hurt effect below has its own
  // conditions.
  if (!blow->IsMiss && IsUnderAttack()) m_model->Flash();

  // Asking the blow, and not what its creator is casting, also serves a projectile that lands after its cast.
  const auto* skill = SourceAbilityOf<combat::SkillAbility>(*blow);
  // Hurt effects are configured on skills, so damage from a status, or from no effect at all,
  // stops here.
  if (!skill || skill->SkillConfig().SkillHurtEffect.empty()) return;
  const Vec3 point = GetAttachPoint(EAttachPointType::HurtPoint);
  // A point equal to kZero counts as no point, and the effect is left out.
  if (point != kZero) PlayEffectAt(skill->SkillConfig().SkillHurtEffect, point);
}

void SceneFighterObject::OnReceiveStatus(CombatEntityBase& action) {
  const auto& added = dynamic_cast<combat::AddStatusAction&>(action);
  if (added.Status) ShowStatusEffect(added.Status->StatusConfig());
}

// Shows a status's particle effect on the unit and keeps its handle, so that OnRemoveStatus can
// find it again by name.
void SceneFighterObject::ShowStatusEffect(const combat::StatusConfigObject& status) {
  // The status may have killed its carrier as it began.
  if (!m_combatEntity || status.ParticleEffect.empty() || m_effectDic.contains(status.ParticleEffect)) return;
  // The key is the effect's name and not the status: two statuses with the same particle effect
  // share one entry and one visible effect.
  m_effectDic[status.ParticleEffect] = AttachEffect(status.ParticleEffect, *this, status.AttachPointType);
}

void SceneFighterObject::OnRemoveStatus(const combat::RemoveStatusEvent& event) {
  const auto shown = m_effectDic.find(event.Status->StatusConfig().ParticleEffect);
  // A status that has no particle effect, or whose effect was not shown, has nothing to take down.
  if (shown == m_effectDic.end()) return;
  // Comes before the erase, which destroys the handle that is passed here.
  RemoveEffect(shown->second);
  m_effectDic.erase(shown);
}

void SceneFighterObject::OnReceiveCure(CombatEntityBase& action) {
  const auto& cure = dynamic_cast<combat::CureAction&>(action);
  // Only a successful cure that a status brought about is shown, such as healing that a status
  // gives over time.
  const auto* source = cure.IsCureSuccess ? SourceAbilityOf<combat::StatusAbility>(cure) : nullptr;
  if (!source) return;
  const combat::StatusConfigObject& status = source->StatusConfig();
  // While the status itself already shows this effect, the cure does not put a second one over it.
  if (status.ParticleEffect.empty() || m_effectDic.contains(status.ParticleEffect)) return;
  if (const EffectHandle effect = AttachEffect(status.ParticleEffect, *this, status.AttachPointType)) {
    // This handle is not kept in m_effectDic, so OnRemoveStatus will not end the effect: it has to
    // remove itself after one loop.
    effect->AutoRemoveByLoopOnce();
  }
}

void SceneFighterObject::OnSkillPlayAnimation(const combat::CombatAnimatorEvent&) {
  // A skill may still send animation clips after its caster has fallen; the check keeps them from
  // pulling a dead or dying unit into the attack state.
  if (!m_fsm->IsDeadOrDying()) m_fsm->FSMNextState<MainCharacterAttackState>(m_combatEntity->Spells().SpellAction());
}

void SceneFighterObject::OnPlaySFX(const combat::CombatAudioEvent& event) {
  framework::AudioManager::Instance().PlaySFX(event.audioClip);
}

void SceneFighterObject::OnEffectParticle(const combat::CombatParticleEffectEvent& event) {
  // An empty name is a mistake in the skill's configuration. The warning gives the execution's id
  // to look up, and the clip is skipped.
  if (event.effectName.empty()) {
    framework::KLog::Warning("配置了特效Clip，但是特效的Key确为空,请检查SkillExecution 配置表{0}",
                             event.skillExecutionId);
    return;
  }
  const engine::Node* point = GetAttachPointTransform(event.AttackPointType);
  // Without the attach point the effect plays at the unit's own position; the rotation is the
  // unit's in both cases.
  PlayEffectAt(event.effectName, point ? point->Position() : GetPos(), GetRotation());
}

}  // namespace emberwick::battle
