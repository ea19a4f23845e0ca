/*
 * A blow is run as a chain of timed states. Each sets its timer, and the shared Update calls
 * OnTimeUp once the time is spent. The wind-up casts and then waits for the attack state to take
 * over, the attack leads to idle or to the fight pause, and the pause leads to idle. Animator
 * values set in Enter are put back in Release, so a new one needs both halves.
 */
#include "battle/units/states/attack_states.h"

#include "battle/units/fighter/scene_fighter_object.h"
#include "battle/units/model/model_component.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/skill_ability.h"
#include "combat/actions/spell_action.h"
#include "combat/execution/skill_execution.h"
#include "combat/formula/damage_formula.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/format.h"
#include "framework/presentation/effects/particle_system_manager.h"

namespace emberwick::battle {
namespace {

constexpr float kFightIdleSeconds = 3;
constexpr float kPlainSwingSeconds = 0.5f;
constexpr int kPlainSwingType = 1;

constexpr float kMarkerLift = 0.2f;
constexpr int kMarkerAheadOfCaster = 1;
// What a marker covers at a scale of 1.
constexpr float kMarkerRange = 5;
constexpr float kMarkerWidth = 2;
constexpr float kMarkerLength = 7;

// The cast is unchecked, so putting one of these states on a unit that is no fighter is undefined
// behaviour.
SceneFighterObject& AsFighter(SceneActorUnit& unit) { return static_cast<SceneFighterObject&>(unit); }

}  // namespace

void TimedFighterState::Update(SceneActorUnit& unit) {
  m_secondsLeft -= Clock::Main().DeltaTime();
  SceneFighterObject& fighter = AsFighter(unit);
  // A state that is already queued is left to take over, since OnTimeUp could otherwise put its
  // own in that place.
  if (m_secondsLeft <= 0 && !fighter.Fsm().HasQueued()) OnTimeUp(fighter);
}

MainCharacterFightIdle::MainCharacterFightIdle() : TimedFighterState(CharacterStateType::FIGHT_IDLE_STATE, {}) {
  // Only Update counts the time down, so the timer can be set as early as the constructor.
  StartTimer(kFightIdleSeconds);
}

// The qualified name calls the base class's Idle, past any override in the fighter.
void MainCharacterFightIdle::OnTimeUp(SceneFighterObject& fighter) { fighter.SceneActorUnit::Idle(); }

MainCharacterPreAttackState::MainCharacterPreAttackState(const combat::SkillConfigObject& skill,
                                                         SceneFighterObject* target)
    : TimedFighterState(CharacterStateType::PRE_SKILL_STATE, "PreSkill"), m_skill(skill), m_target(target) {
  // The aim is fixed at construction, so a target that walks off during the wind-up is not
  // followed by the marker or the cast.
  if (target) m_targetPosition = target->GetPos();
}

void MainCharacterPreAttackState::Enter(SceneActorUnit& unit) {
  CharacterState::Enter(unit);
  SceneFighterObject& owner = AsFighter(unit);
  if (m_target) owner.Face(m_target->GetPos());
  if (!m_skill.SkillCastEffect.empty()) ShowWarning(owner);
  // The configured time is in milliseconds: 1500 gives 1.5 s.
  StartTimer(static_cast<float>(m_skill.SkillCastTime) * 0.001f);
  owner.Model().SetAnimatorInteger("PreSkillType", m_skill.SkillCastType);
}

void MainCharacterPreAttackState::ShowWarning(const SceneFighterObject& owner) {
  const Vec3 ahead = owner.GetPos() + owner.GetNode()->Forward() * m_skill.PosDistance;
  // Any other placement value puts the marker on the stored target position.
  const Vec3 position = (m_skill.SkillCastPos == kMarkerAheadOfCaster ? ahead : m_targetPosition) + kUp * kMarkerLift;
  const bool isRound = m_skill.SkillCastRange > 0;
  // A circle looks the same from every side, but a strip has to point from the caster to the
  // target, level with the ground.
  const Quat rotation = isRound ? kNoRotation : LookRotation(Flat(m_targetPosition - owner.GetPos()));
  const Vec2 rect = m_skill.SkillCastRect;
  // A range of 10 gives a scale of 2 on every axis; a rectangle of 4 by 14 gives (2, 1, 2).
  const Vec3 scale =
      isRound ? Vec3(m_skill.SkillCastRange / kMarkerRange) : Vec3(rect.x / kMarkerWidth, 1, rect.y / kMarkerLength);

  // Loading resets an effect's scale, so it is placed once it is ready.
  const auto place = [=](framework::ParticleSystemBase* effect) {
    effect->GetNode()->SetPosition(position);
    effect->GetNode()->SetLocalRotation(rotation);
    effect->GetNode()->SetLocalScale(scale);
  };
  // The callback holds copies of the placement, as it may run after this function has returned.
  // The handle is kept so that Release can take the marker away however the wind-up ends.
  m_warningEffect = framework::ParticleSystemManager::Instance().Play(m_skill.SkillCastEffect, {this, place});
}

void MainCharacterPreAttackState::OnTimeUp(SceneFighterObject& fighter) {
  // OnTimeUp may come in several updates while the attack state is awaited; the exchange lets only
  // the first one cast.
  if (!std::exchange(m_hasCast, true)) fighter.SkillCast2(m_targetPosition);
  // A cast leads on to the attack state with its animation clip.
  const combat::CombatEntity* entity = fighter.GetCombatEntity();
  // Without a running execution there is no attack to wait for, so the unit goes idle instead of
  // staying in the wind-up.
  if (entity && !entity->SpellingExecution) fighter.SceneActorUnit::Idle();
}

void MainCharacterPreAttackState::Release(SceneActorUnit& unit) {
  CharacterState::Release(unit);
  AsFighter(unit).Model().SetAnimatorInteger("PreSkillType", 0);
  RemoveEffect(m_warningEffect);
}

MainCharacterAttackState::MainCharacterAttackState(const combat::SpellAction* cast)
    : TimedFighterState(CharacterStateType::SKILL_STATE, "skill") {
  // Both members stay null here, which makes this a plain swing.
  if (!cast || !cast->SkillExecution) return;
  m_target = UnitOf(cast->SkillExecution->InputTarget.Get());
  if (cast->SkillAbility) m_skill = &cast->SkillAbility->SkillConfig();
}

void MainCharacterAttackState::Enter(SceneActorUnit& unit) {
  CharacterState::Enter(unit);
  SceneFighterObject& owner = AsFighter(unit);
  if (m_target) owner.Face(m_target->GetPos());
  // A missing attribute counts as an attack speed of 0.
  const int64_t attackSpeed = owner.GetAttributeValue(EPropertyType::AttackSpeed).value_or(0);
  const float speed = combat::AttackSpeedFactor(static_cast<int32_t>(attackSpeed));
  owner.Model().SetAnimatorSpeed(speed);
  owner.Model().SetAnimatorInteger("skillType", m_skill ? m_skill->SkillType : kPlainSwingType);
  // The animator and the timer share one factor, so the state ends with the clip: 1.2 s at a
  // factor of 1.5 lasts 0.8 s.
  StartTimer(Length(owner) / speed);
}

float MainCharacterAttackState::Length(const SceneFighterObject& owner) const {
  if (!m_skill) return kPlainSwingSeconds;
  if (m_skill->SkillType == 0) return owner.Model().GetAnimationClipLength("attack");
  if (m_skill->SkillType == 1) return owner.Model().GetAnimationClipLength("skill");
  console::Error(Format("技能Id:{0} 未知的动作Id:{1}检查配置或可能需要程序定义，双击此LOG跳转到代码查看", m_skill->Id,
                        m_skill->SkillType));
  // An unknown type still gets a length, so the state comes to an end.
  return 1;
}

void MainCharacterAttackState::OnTimeUp(SceneFighterObject& fighter) {
  // Monsters go idle before PausesAfterAttack is even asked; the pause is for other kinds.
  if (fighter.Kind() == combat::FighterKind::Monster) {
    fighter.SceneActorUnit::Idle();
  } else if (fighter.PausesAfterAttack()) {
    fighter.Fsm().FSMNextState<MainCharacterFightIdle>();
  } else {
    fighter.Fsm().FSMNextState<MainCharacterIdleState>();
  }
}

void MainCharacterAttackState::Release(SceneActorUnit& unit) {
  CharacterState::Release(unit);
  ModelComponent& model = AsFighter(unit).Model();
  model.SetAnimatorInteger("skillType", 0);
  // The speed belongs to the model, not to this state, so without the reset later animations would
  // keep the attack's pace.
  model.SetAnimatorSpeed(1);
}

}  // namespace emberwick::battle
