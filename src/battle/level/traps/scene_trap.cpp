/*
 * Runs a trap from its config row: it loads a model and a skill, puts up a contact volume and
 * casts when a hero touches it. SetItem has to come before OnStart, which reads the row and the
 * asset name. Entering and staying both lead through CastAt to SkillCast, which decides whether a
 * cast is possible now. Death plays its effect and sound first and reaches the base class after a
 * delay.
 */
#include "battle/level/traps/scene_trap.h"

#include "battle/level/props/row_values.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/model/model_component.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/skill_ability.h"
#include "combat/abilities/spell_component.h"
#include "combat/actions/spell_action.h"
#include "combat/execution/skill_execution.h"
#include "combat/records/ability_records.h"
#include "engine/physics/collider.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/effects/particle_system_manager.h"

namespace emberwick::battle {
namespace {

// Values of CollsionType in the row. For any other value AddVolume logs an error and gives no
// volume, so the trap never reacts to contact.
constexpr uint8_t kSphere = 0;
constexpr uint8_t kBox = 1;
constexpr float kDyingSeconds = 1;

}  // namespace

void SceneTrap::OnAwake() {
  CreateInfo<PlayerInfo>();
  SceneFighterObject::OnAwake();
}

void SceneTrap::SetItem(int64_t id, const config::CfgTrap& def) {
  // Kept as a pointer, so the row must outlive the trap. It has to be set before LoadSkill, which
  // reads the skill's id from it.
  m_def = &def;
  Info()->UniqueId = id;
  Info()->ConfigId = def.Id;
  Info()->AssetName = def.ModelName;
  AddRowAttributes(*this, def);
  LoadSkill();
}

GameTask<> SceneTrap::LoadSkill() {
  // Nobody waits for this load. Until it is done m_skill is empty and SkillCast declines.
  m_skill = co_await GetCombatEntity()->LoadSkill(m_def->BaseSkill, combat::SkillAddress(m_def->BaseSkill));
}

void SceneTrap::OnStart() {
  SceneFighterObject::OnStart();
  Model().LoadModel(Info()->AssetName);
  engine::Collider* volume = AddVolume();
  if (!volume) return;
  volume->SetContactLayers(engine::MaskOf(kPlayerLayer));
  volume->SetOnEnter({this, [this](engine::Collider& other) {
                        // The cast comes before OnHeroEntered, because a trap that dies there
                        // could no longer cast. OnHeroEntered runs even if SkillCast declined.
                        if (CastAt(other)) OnHeroEntered();
                      }});
  // Repeats the attempt while a hero stays inside, so the trap casts again after its cooldown, or
  // for the first time once the skill has loaded.
  volume->SetOnStay({this, &SceneTrap::CastAt});
  volume->SetOnExit({this, [this](engine::Collider&) {
                       Idle();
                       // If another hero is still inside, the next stay contact sets the target
                       // again.
                       AttackTarget.Reset();
                     }});
}

engine::Collider* SceneTrap::AddVolume() {
  if (m_def->CollsionType == kBox) {
    auto* box = GetNode()->AddComponent<engine::BoxCollider>();
    box->SetSize(VectorOf(m_def->CollisionSize).value_or(kOne));
    return box;
  }
  if (m_def->CollsionType == kSphere) {
    auto* sphere = GetNode()->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(m_def->CollisionRadius);
    return sphere;
  }
  framework::KLog::Error("SceneTrap OnStart CollsionType Error type:{0}", int{m_def->CollsionType});
  return nullptr;
}

bool SceneTrap::CastAt(engine::Collider& other) {
  auto* hero = other.GetNode()->GetComponent<SceneFighterHeroUnit>();
  if (!hero) return false;
  AttackTarget = hero;
  SkillCast();
  return true;
}

void SceneTrap::SkillCast() {
  // Contacts repeat, so most calls may end here or on the next line; a cast under way is not
  // interrupted.
  if (!IsCanAttack() || !AttackTarget || Fsm().IsDeadOrDying() || Fsm().IsIn(CharacterStateType::SKILL_STATE)) return;
  if (!m_skill || m_skill->Spelling || m_skill->IsCoolDown()) return;
  // The point given is the trap's own position, not the hero's.
  GetCombatEntity()->Spells().SpellWithPoint(*m_skill, GetPos());
}

void SceneTrap::OnPreSpell(combat::CombatEntityBase& action) {
  // Other kinds of action, and a spell without an execution, neither turn the model nor send
  // PreSpell.
  const auto* spell = dynamic_cast<const combat::SpellAction*>(&action);
  if (!spell || !spell->SkillExecution) return;
  const combat::SkillExecution& execution = *spell->SkillExecution;
  if (engine::Node* model = Model().ModelObject()) {
    model->LookAt(execution.InputTarget ? execution.InputTarget->Position() : execution.InputPoint);
  }
  Event().OnEvent(ESceneObjectEvent::PreSpell, static_cast<SceneFighterObject*>(this));
}

void SceneTrap::OnDead() {
  if (!m_def->DeadEffect.empty()) m_deadEffect = framework::ParticleSystemManager::Instance().Play(m_def->DeadEffect);
  // The model is hidden only if an effect takes its place; otherwise it stays visible until the
  // base class handles the death.
  if (m_deadEffect) {
    Model().SetActive(false);
    m_deadEffect->GetNode()->SetPosition(GetPos());
    m_deadEffect->GetNode()->SetRotation(GetRotation());
  }
  framework::AudioManager::Instance().PlaySFX(m_def->DeadSfx);
  // The base OnDead is put off by kDyingSeconds, one second.
  m_deadTime =
      framework::TimeTaskManager::Instance().AddTask({this, [this] { SceneFighterObject::OnDead(); }}, kDyingSeconds);
}

void SceneTrap::OnDispose() {
  // A trap disposed within that second must not have the delayed OnDead run on it afterwards.
  framework::TimeTaskManager::Instance().RemoveTask(m_deadTime);
  SceneFighterObject::OnDispose();
  RemoveEffect(m_deadEffect);
}

}  // namespace emberwick::battle
