/*
 * Builds a monster from its spawn record, chooses its targets and skills, shows damage on its head
 * bar and takes it from death to removal. OnAwake makes the info and the behaviour component that
 * SetData fills, and OnStart reads the row and asset name that SetData stored, so the three have
 * to run in that order. Hit points are kept both in the info and in an attribute, and SetHp writes
 * the two together. A death tells the manager, leaves the body lying for a while and then has the
 * manager dispose of it by id.
 */
#include "battle/units/monsters/scene_monster.h"

#include <algorithm>
#include <string>
#include "battle/hud/heads/monster_head.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/units/fighter/unit_effects.h"

#include "battle/level/drops/scene_drop_manager.h"
#include "battle/units/fighter/target_picker.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/model/model_component.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/motion/custom_nav_component.h"
#include "battle/units/states/attack_states.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/skill_ability.h"
#include "combat/abilities/spell_component.h"
#include "combat/actions/damage_action.h"
#include "config/configure_manager.h"
#include "config/generated/monsters.h"
#include "engine/base/cast.h"
#include "engine/base/clock.h"
#include "engine/navigation/nav_agent.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"

namespace emberwick::battle {
namespace {

using framework::KLog;
using framework::TimeTaskManager;

// How long a body lies before RemoveCorpse, for the task made in OnAwake and for one made at a
// later death.
constexpr float kCorpseSeconds = 2;
constexpr float kTakeDamageStateSeconds = 5;
// Gives the getters that return a reference something lasting to refer to while there is no row.
const std::vector<int32_t> kNoGroups;
// The sound of a fall.
const std::string& DeathSound() {
  static const std::string sound = "monster_die";
  return sound;
}

// Played once in a frame: the sound manager takes every later ask of the frame for a sound that it started in it as a
// repeat, and lets it go, so that a crowd that falls at once asks it only once.
void PlayDeathSound() {
  static Handle<framework::AudioManager> askedOf;
  static int64_t askedIn = -1;
  framework::AudioManager& audio = framework::AudioManager::Instance();
  const int64_t frame = Clock::Main().FrameCount();
  // The manager is compared as well as the frame, so a new one is still asked in a frame in which
  // the old one was.
  if (askedIn == frame && askedOf == &audio) return;
  askedIn = frame;
  askedOf = &audio;
  audio.PlaySFX(DeathSound());
}

// Types without a head of their own share the plain one: 2 gives MonsterProHead, while 4, 5 and 0
// give MonsterHead.
const char* HeadAddress(int32_t monsterType) {
  if (monsterType == monster_type::kBoss) return "MonsterBossHead";
  return monsterType == monster_type::kElite ? "MonsterProHead" : "MonsterHead";
}

// Null counts as not ready, so callers can pass on the result of a search or a handle untested.
bool IsReady(const combat::SkillAbility* skill) { return skill && !skill->IsCoolDown() && !skill->Spelling; }

template <class Number>
void ScaleBase(NumericAttribute<Number>& attribute, float factor) {
  // Rounds down, so a base of 15 times 1.5 becomes 22, and a second call makes it 33.
  attribute.SetBase(ToInt<Number>(std::floor(static_cast<float>(attribute.BaseValue()) * factor)));
}

}  // namespace

void SceneMonster::OnAwake() {
  CreateInfo<MonsterInfo>();
  SceneFighterObject::OnAwake();
  AddSceneComponent<CustomNavComponent>();
  // Stays null where the override says no, as for a chest, so each use of m_behavior has to test
  // it.
  if (IsEnableBehaviorTree()) m_behavior = AddSceneComponent<BehaviorComponent>();
  m_corpseTask = TimeTaskManager::MakeTask({this, &SceneMonster::RemoveCorpse}, kCorpseSeconds);
  // Still points to the task after OnDead has moved its ownership away, which lets OnDispose
  // withdraw it.
  m_deadTask = m_corpseTask.get();
}

// Meant for one call on an awakened monster: the skill ids are appended, so a second call would
// list them twice.
void SceneMonster::SetData(const ISceneMonsterData& data) {
  m_monsterBaseCfg = &config::ConfigureManager::CfgTable().TbMonsterBase().Get(data.ConfigId);
  CombatCharInfoBase& info = *Info();
  info.UniqueId = data.Id;
  info.ConfigId = data.ConfigId;
  info.Level = data.Level;
  info.Name = m_monsterBaseCfg->Name;
  info.HP = info.HPMax = data.HP;
  info.BaseAttack = data.Attack;
  info.BaseDefence = data.Defence;
  info.MoveSpeed = data.MoveSpeed;
  info.AssetName = m_monsterBaseCfg->ModelName;

  // The order counts: SkillCast tries the ids from the front, and GetCanSpellSkill takes the last.
  // With BaseSkill 101 and Skill2 102 they start from different skills; with Skill2 at 0 both use
  // 101.
  for (const int32_t skillId : {m_monsterBaseCfg->BaseSkill, m_monsterBaseCfg->Skill2}) {
    if (skillId > 0) m_skillIds.push_back(skillId);
  }
  if (m_behavior) m_behavior->SetBehaviorTree(data.BehaviorTree);
  AddAttributes(data);
  // Not awaited, so SetData can return before the skills are there, and the casting code has to
  // cope with a null skill.
  LoadSkills();
}

// SetHp and SetLevelAttribute use their attributes without a null test, so this has to run before
// either of them.
void SceneMonster::AddAttributes(const ISceneMonsterData& data) {
  using enum EPropertyType;
  AddAttribute<IntAttribute>(Level, data.Level);
  AddAttribute<IntAttribute>(EPropertyType::Attack, data.Attack);
  AddAttribute<IntAttribute>(Defence, data.Defence);
  AddAttribute<FloatAttribute>(MoveSpeed, data.MoveSpeed);
  AddAttribute<FloatAttribute>(MoveSpeedAdd, 1.f);
  AddAttribute<IntAttribute>(AttackSpeed, data.AttackSpeed);
  AddAttribute<LongAttribute>(Sp, 0);
  AddAttribute<LongAttribute>(Hp, data.HP);
  AddAttribute<LongAttribute>(HpMax, data.HP);
  AddAttribute<IntAttribute>(Critical, data.Cirt);
  AddAttribute<IntAttribute>(MissCritical, data.CritMiss);
  AddAttribute<IntAttribute>(CriticalDamage, data.CritDamage);
  AddAttribute<IntAttribute>(Hit, data.Hit);
  AddAttribute<IntAttribute>(Miss, data.HitMiss);
  AddAttribute<FloatAttribute>(WarningRadius, m_monsterBaseCfg->Warning);
  AddAttribute<FloatAttribute>(PatrolRadius, m_monsterBaseCfg->Patrol);
  // Comes from the record because the manager sets the monster's own position only after SetData.
  Attributes().AddAttribute<Vector3Attribute>(BornPosition)->Set(data.Position);
  AddAttribute<IntAttribute>(DirectDamage, 0);
}

GameTask<> SceneMonster::LoadSkills() {
  for (const int32_t skillId : m_skillIds) {
    // Fetched anew for each skill, since the twin may have gone during the wait for the one
    // before.
    combat::CombatEntity* entity = GetCombatEntity();
    // A failed load ends the loop as well: if 101 fails, 102 is not tried.
    if (!entity || !co_await entity->LoadSkill(skillId, combat::SkillAddress(skillId))) co_return;
  }
}

void SceneMonster::OnStart() {
  SceneFighterObject::OnStart();
  Model().LoadModel(Info()->AssetName);
  // A monster killed before its start gets no agent, because OnDead would have come too early to
  // switch it off.
  if (!IsDead()) AddNavAgent();
  // Its fall is likely to come in a busy frame, with many others.
  framework::AudioManager::Instance().LoadSFXAhead(DeathSound());
}

void SceneMonster::AddNavAgent() {
  constexpr float kMassPerSquareRadius = 4;
  constexpr float kImmovable = 1e6f;
  const float radius = m_monsterBaseCfg->CollisionRadius;
  engine::NavAgent* agent = GetNode()->AddComponent<engine::NavAgent>();
  m_agent = agent;
  agent->SetStoppingDistance(1);
  agent->SetRadius(radius);
  // The mass grows with the ground covered: radius 0.5 weighs 1 and radius 1.5 weighs 9. Without a
  // tree the monster is to stay put, so it is made too heavy for the crowd to shove.
  agent->SetMass(m_behavior ? kMassPerSquareRadius * radius * radius : kImmovable);
}

void SceneMonster::OnPlayerModelLoaded() {
  // The callback hides the new head, which then stays out of sight until SetHp, a miss or
  // SetHeadActive brings it up.
  LoadHead(HeadAddress(GetMonsterType()), *this, m_head, {this, [this] { m_head->SetActive(false); }});
  float scale = m_monsterBaseCfg->ModelScale;
  // A row with a scale of 0 or less still gives a visible monster, at scale 1.
  if (scale <= 0) {
    KLog::Error("怪物模型缩放比例为0，必须大于0");
    scale = 1;
  }
  Model().SetScale(scale);
  PlayEffectAt("fx_spawn", GetNode()->Position());
}

int32_t SceneMonster::GetMonsterType() const { return m_monsterBaseCfg ? m_monsterBaseCfg->MonsterType : 0; }

int32_t SceneMonster::GetDropGroup() const { return m_monsterBaseCfg ? m_monsterBaseCfg->DropItem : 0; }

const std::vector<int32_t>& SceneMonster::GetDropMonster() const {
  return m_monsterBaseCfg ? m_monsterBaseCfg->DropMonster : kNoGroups;
}

const std::vector<int32_t>& SceneMonster::GetDamageDrop() const {
  return m_monsterBaseCfg ? m_monsterBaseCfg->DamageDrop : kNoGroups;
}

void SceneMonster::SetLevelAttribute(float levelAttribute) {
  ScaleBase(*GetAttribute<IntAttribute>(EPropertyType::Attack), levelAttribute);
  ScaleBase(*GetAttribute<IntAttribute>(EPropertyType::Defence), levelAttribute);
  ScaleBase(*GetAttribute<LongAttribute>(EPropertyType::HpMax), levelAttribute);
}

void SceneMonster::SetHp(int64_t hp) {
  // With HpMax at 100, a call with 130 stores 100, and one with -20 stores 0 and goes on to Dead.
  hp = std::max<int64_t>(0, std::min(hp, GetAttribute<LongAttribute>(EPropertyType::HpMax)->Value()));
  // Both copies are written before the head is touched, because UpdateHp is handed no value.
  Info()->HP = hp;
  GetAttribute<LongAttribute>(EPropertyType::Hp)->SetBase(hp);
  if (m_head && m_headIsActive) {
    // Death hides the bar within this call, so a killing blow does not bring it up. Hidden before the head comes up,
    // the bar's widgets are not woken only to be put to sleep again.
    m_head->SetActiveHp(hp > 0);
    m_head->SetActive(true);
    if (hp > 0) m_head->UpdateHp();
  }
  // Has to stay last: what follows a death may remove this monster within the call, so no member
  // is used afterwards.
  if (hp == 0) Dead();
}

void SceneMonster::SetCanAttack(bool canAttack) {
  if (m_behavior) m_behavior->SetCanAttack(canAttack);
  SetIsCanAttack(canAttack);
}

void SceneMonster::NaviPos(const Vec3& pos) {
  if (m_behavior) m_behavior->SetSeekPosition(pos);
}

void SceneMonster::SetHeadActive(bool active) {
  // Remembered even while there is no head, since SetHp asks it before showing one.
  m_headIsActive = active;
  if (m_head) m_head->SetActive(active);
}

bool SceneMonster::FindAttackTarget() {
  if (IsDead() || !IsCanAttack()) return false;

  const Vec3 position = GetPos();
  const float range = m_monsterBaseCfg->Warning;
  TargetPicker picker(m_monsterBaseCfg->TargetType);
  const auto consider = [&](SceneFighterObject* candidate) {
    // Takes null too, so the result of the npc search can be passed in untested.
    if (!candidate || !candidate->IsUnderAttack() || candidate->IsDead()) return;
    const float distance = Distance(position, candidate->GetPos());
    if (distance <= range) picker.Consider(*candidate, distance);
  };
  for (const auto& hero : SceneFighterHeroUnitManager::Instance().GetHeroList()) consider(hero.Get());
  // Heroes are weighed one by one, but the npcs send a single candidate that their manager has
  // found.
  consider(SceneNpcManager::Instance().GetNearAttackNpcDistance(ENPCType::None, position, range));

  SceneFighterObject* chosen = picker.Chosen();
  // Mostly the same one as in the frame before, whose handle then stays as it is.
  if (chosen && chosen != AttackTarget.Get()) {
    AttackTarget = chosen;
    // The manager calls ReleaseDeadTarget only when a target it watches lies dead, so one taken
    // without this line could be kept after its death.
    SceneMonsterManager::Instance().WatchTarget(*chosen);
  }
  return chosen != nullptr;
}

combat::SkillAbility* SceneMonster::GetCanSpellSkill() {
  combat::CombatEntity* entity = GetCombatEntity();
  if (!entity || m_skillIds.empty()) return nullptr;
  // Asked in every frame: the skill found before saves a search of the twin's skills, and a skill that is held already
  // a new handle, which would write to two records.
  combat::SkillAbility* skill = m_spellSkillEntity == entity ? m_spellSkill.Get() : nullptr;
  // Reached on the first call, after a change of twin, and while the skill is not loaded. A null
  // result is not taken as final: the next call searches again.
  if (!skill) {
    skill = entity->GetSkill(m_skillIds.back());
    m_spellSkill = skill;
    m_spellSkillEntity = entity;
  }
  // A null skill is written as well, which clears whatever the twin held before.
  if (!skill || entity->HoldSkillAbility.Get() != skill) entity->HoldSkillAbility = skill;
  return entity->HoldSkillAbility.Get();
}

void SceneMonster::SkillCast() {
  using enum CharacterStateType;
  if (!IsCanAttack() || Fsm().IsDeadOrDying() || Fsm().IsIn(SKILL_STATE) || Fsm().IsIn(PRE_SKILL_STATE)) return;

  combat::CombatEntity& entity = *GetCombatEntity();
  SceneFighterObject* target = AttackTarget.Get();
  for (const int32_t skillId : m_skillIds) {
    combat::SkillAbility* skill = entity.GetSkill(skillId);
    // Set before the readiness test, so when nothing is ready both handles are left on the last
    // skill tried. SkillCast2 later casts from m_skillAbility.
    entity.HoldSkillAbility = m_skillAbility = skill;
    if (!IsReady(skill)) continue;
    // A skill with a cast action enters the pre-attack state even when the target is null.
    if (skill->IsHasCastAction()) return Fsm().FSMNextState<MainCharacterPreAttackState>(skill->SkillConfig(), target);
    // Without a target a ready skill is passed over and the loop tries the next, which may have a
    // cast action.
    if (target) return Spell(*skill, *target);
  }
}

void SceneMonster::SkillCast2(Vec3 point) {
  // Uses the skill that SkillCast settled on, and tests it again because its state may have
  // changed since.
  if (AttackTarget && IsReady(m_skillAbility.Get())) Spell2(*m_skillAbility, point);
}

void SceneMonster::Spell(combat::SkillAbility& skill, SceneFighterObject& target) {
  if (target.GetCombatEntity()) GetCombatEntity()->Spells().Spell(skill, *target.GetCombatEntity());
}

void SceneMonster::Spell2(combat::SkillAbility& skill, Vec3 point) {
  GetCombatEntity()->Spells().SpellWithPoint(skill, point);
}

void SceneMonster::OnAttack() { KLog::Error("On Monster Attack"); }

void SceneMonster::OnPreReceiveDamage(combat::CombatEntityBase& action) {
  const auto* damage = CastTo<const combat::DamageAction>(&action);
  // Actions other than damage, and damage that comes before the head has loaded, stop here and do
  // not reach the base class's hook.
  if (!damage || !m_head) return;
  SceneFighterObject::OnPreReceiveDamage(action);
  // Tested again because the base call may have cost the monster its head.
  if (!m_head) return;
  if (damage->IsCritical) {
    m_head->Crit(std::to_string(damage->DamageValue));
  } else if (damage->IsMiss) {
    m_head->SetActive(true);
    m_head->Miss();
  } else {
    m_head->NormalDamage(std::to_string(damage->DamageValue));
  }
}

void SceneMonster::OnUpdate() {
  SceneFighterObject::OnUpdate();
  m_clearTakeDamageStateTime += Clock::Main().DeltaTime();
  if (m_clearTakeDamageStateTime >= kTakeDamageStateSeconds) IsOnTakeDamage = false;
}

bool SceneMonster::ReleaseDeadTarget() {
  if (!AttackTarget || !AttackTarget->IsDead()) return false;
  // Makes the manager keep the dead target on its watch list, so that this monster is asked again
  // in the next fixed step.
  if (!IsActiveAndEnabled()) return true;
  ClearAttacker();
  return false;
}

void SceneMonster::OnDead() {
  TellManagerOfDeath();
  SceneFighterObject::OnDead();
  // A listener may have ended the wave or the battle, and removed this monster with it.
  if (IsDispose()) return;
  if (m_head) m_head->SetActiveHp(false);
  ClearAttacker();
  if (m_agent) m_agent->SetEnabled(false);
  PlayDeathSound();
  // Empty once moved, so a monster that dies a second time falls through to a new task, and
  // m_deadTask follows it.
  if (m_corpseTask) return TimeTaskManager::Instance().ListTask(std::move(m_corpseTask));
  m_deadTask = TimeTaskManager::Instance().AddTask({this, &SceneMonster::RemoveCorpse}, kCorpseSeconds);
}

void SceneMonster::ListWith(SceneMonsterManager& manager) { m_listedBy = &manager; }

// As the raise of the event calls a handler: not once the monster's handlers have gone with its disposal, nor once the
// manager is freed, and what the manager throws is logged.
void SceneMonster::TellManagerOfDeath() {
  SceneMonsterManager* manager = m_listedBy.Peek();
  if (!manager || IsDisposing()) return;
  // A standard exception from the drops or spawns is held here, so that OnDead still goes on to
  // hide the bar and arrange the removal.
  try {
    manager->OnMonsterDead(this);
  } catch (const std::exception& error) {
    Event().ReportFailure(ESceneObjectEvent::Dead, error);
  }
}

void SceneMonster::RemoveCorpse() {
  if (IsDispose()) return KLog::Error("MONSTER info已经被释放过了!!");
  // Goes by id through the manager, which unlists the monster before disposing of it and does
  // nothing for an id it no longer has.
  SceneMonsterManager::Instance().Del(Info()->UniqueId);
}

// The head is let go before the twin is torn down, and is asked for three levels behind the unit's own first lines.
void SceneMonster::AskAheadOfOwnDispose(int level) const {
  SceneFighterObject::AskAheadOfOwnDispose(level);
  // Each level follows one more pointer: the handle itself, then what it leads to, then the head,
  // which counts from 0 again, so level 4 here is level 1 there.
  if (level == 1) return __builtin_prefetch(&m_head);
  if (level == 2) return m_head.Prefetch();
  if (const MonsterHead* head = m_head.Get()) head->AskAheadOfRelease(level - 3);
}

void SceneMonster::OnDispose() {
  DestroyHead(m_head);
  // A monster can be removed before its time is up, as when the scene is emptied, and the task
  // must not call it after that.
  TimeTaskManager::Instance().RemoveTask(m_deadTask);
  SceneFighterObject::OnDispose();
}

void SceneMonsterThief::OnReceiveDamage(combat::CombatEntityBase& action) {
  SceneMonster::OnReceiveDamage(action);
  // Asked after the base class has dealt with the hit, so a killing blow spills nothing here.
  if (IsDead()) return;
  for (const int32_t groupId : GetDamageDrop()) SceneDropManager::Instance().DropGroup(groupId, GetPos());
}

}  // namespace emberwick::battle
