/*
 * Turns a hero's data into a fighting unit and keeps its values in step with its battle level.
 * SetData needs the unit info and components that OnAwake creates, and has to come before OnStart,
 * which loads the model it names. It fills the info, adds the attributes, scales them for level 1
 * and sets the skills loading. Later levels arrive through the LevelUpdate event and are scaled
 * from the same hero data, while changes of health go through SetHp, which limits them and tells
 * the listeners.
 */
#include "battle/units/heroes/hero_fighter.h"

#include <algorithm>

#include "battle/units/model/model_component.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/motion/custom_nav_component.h"
#include "combat/abilities/skill_ability.h"
#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/base/console.h"
#include "engine/base/type_name.h"
#include "framework/core/log/klog.h"
#include "framework/core/time/time_info.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/audio/audio_manager.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;
using framework::KLog;
using game::EAttributeType;

constexpr float kAutoFightDelay = 1;
// Goes into the unit info alone; the AttackSpeed attribute takes the hero's own value.
constexpr float kInfoAttackSpeed = 5;
constexpr float kWarningRadius = 5;
constexpr float kPatrolRadius = 6;
constexpr float kDeadEffectLift = 0.2f;

// A missing constant gives an empty list, for which CoefficientAt answers 1 at every level.
std::vector<float> ReadCoefficients(int32_t constantId) {
  std::vector<float> coefficients;
  if (const auto* row = config::FindConstant(constantId)) {
    for (const auto basisPoints : row->ValueList) coefficients.push_back(config::FromBasisPoints(basisPoints));
  }
  return coefficients;
}

float CoefficientAt(const std::vector<float>& coefficients, int32_t level, std::string_view complaint) {
  // Levels count from 1 and the list from 0: with coefficients 1, 1.2 and 1.5, level 2 reads index
  // 1 and gets 1.2. A level outside the list is logged and leaves values unscaled.
  if (level >= 1 && level <= std::ssize(coefficients)) return coefficients[level - 1];
  KLog::Error("{0}{1}", complaint, level);
  return 1;
}

}  // namespace

void HeroFighter::OnAwake() {
  m_heroUnitInfo = CreateInfo<HeroUnitInfo>();
  GetNode()->SetName(ShortTypeName(typeid(*this)));
  SceneFighterObject::OnAwake();
  // Event() dereferences a pointer that the base class's OnAwake sets, so the listener can only be
  // added after that call.
  Event().AddEvent(ESceneObjectEvent::LevelUpdate, {this, &HeroFighter::OnHeroLevelUp});
  AddSceneComponent<CustomNavComponent>();
  m_behavior = AddSceneComponent<BehaviorComponent>();
  m_createTime = framework::TimeInfo::Instance().ClientNow();
  if (const auto* ratio = config::FindConstant(config::constant::kAttackMoveSpeedRatio)) {
    // The constant is in thousandths: 1500 becomes 1.5. Without its row the ratio keeps the value
    // it had.
    m_attackMoveSpeedRatio = static_cast<float>(ratio->ValueInt) * 0.001f;
  }
}

void HeroFighter::OnStart() {
  SceneFighterObject::OnStart();
  Model().LoadModel(m_heroUnitInfo->AssetName);
  m_autoFightTask = framework::TimeTaskManager::Instance().AddTask({this, &HeroFighter::AutoAttack}, kAutoFightDelay);
}

void HeroFighter::OnPlayerModelLoaded() {
  PlayEffectOn("Effect_Obj_Get_Newhero01", *this);
  Model().SetScale(ModelScale);
}

void HeroFighter::OnDead() {
  SceneFighterObject::OnDead();
  AttackTarget.Reset();
  framework::AudioManager::Instance().PlaySFX("hero_die");
  const auto* row = ConfigureManager::CfgTable().TbHeroBase().GetOrDefault(m_heroUnitInfo->ConfigId);
  // Played at a place and not on the unit, so the effect does not depend on the unit's node
  // afterwards.
  if (row && !row->DeadEffect.empty()) PlayEffectAt(row->DeadEffect, GetPos() + kUp * kDeadEffectLift);
}

void HeroFighter::OnDispose() {
  SceneFighterObject::OnDispose();
  // The task calls back into this object, so it must be taken off the timer before the unit goes.
  framework::TimeTaskManager::Instance().RemoveTask(m_autoFightTask);
  DropTarget();
}

void HeroFighter::SetData(const game::HeroPtr& heroData) {
  if (!heroData) return console::Error("heroData is null");
  // Missing data is logged and leaves the unit as it was.
  const game::HeroData& hero = *heroData;
  const config::CfgHeroBase& row = *hero.CfgHeroBase;
  // Kept for as long as the unit fights, because each change of level scales these values afresh.
  m_heroData = heroData;

  HeroUnitInfo& info = *m_heroUnitInfo;
  info.ConfigId = hero.CfgId;
  // A battle starts at level 1, whatever the hero has reached outside it.
  info.Level = 1;
  info.Name = row.Name;
  info.HP = info.HPMax = hero.GetAttribute(EAttributeType::Hp);
  info.BaseAttack = hero.GetAttack();
  info.BaseDefence = hero.GetDefence();
  info.MoveSpeed = kDefaultMoveSpeed;
  info.AttackSpeed = kInfoAttackSpeed;
  info.AssetName = row.ModelName;
  info.StarLevel = hero.StarLevel;
  info.TargetMonsterType = hero.GetFindTargetType();
  // A scale of zero or less in the row counts as 1.
  ModelScale = row.ModelScale > 0 ? row.ModelScale : 1;
  CareerType = row.Career;
  m_isCanGather = row.IsGather;
  // Both lists must be read before ApplyLevelValues, which looks up the coefficient for level 1.
  m_heroPropertyCoefficient = ReadCoefficients(config::constant::kBattleLevelProperty);
  m_heroSkillCoefficient = ReadCoefficients(config::constant::kBattleLevelSkill);

  // The order matters: ApplyLevelValues dereferences the attributes added here, and replaces the
  // plain attack, defence and health with scaled ones.
  AddAttributes(hero, 1, BaseMoveSpeed());
  ApplyLevelValues(1);
  // Not awaited, so SetData can return while skills are still loading.
  LoadSkill();
}

void HeroFighter::AddAttributes(const game::HeroData& hero, int32_t level, float moveSpeed) {
  using enum EPropertyType;
  const auto rate = [&](EAttributeType type) { return static_cast<int32_t>(hero.GetAttribute(type)); };
  AddAttribute<IntAttribute>(Level, level);
  AddAttribute<IntAttribute>(StarLevel, hero.StarLevel);
  AddAttribute<StringAttribute>(Name, hero.Name);
  AddAttribute<FloatAttribute>(MoveSpeed, moveSpeed);
  AddAttribute<FloatAttribute>(MoveSpeedAdd, 1.f);
  AddAttribute<IntAttribute>(AttackSpeed, hero.GetAttackSpeed());
  AddAttribute<IntAttribute>(Critical, rate(EAttributeType::Crit));
  AddAttribute<IntAttribute>(MissCritical, rate(EAttributeType::CritMiss));
  AddAttribute<IntAttribute>(CriticalDamage, rate(EAttributeType::CritDamage));
  AddAttribute<IntAttribute>(Hit, rate(EAttributeType::Hit));
  AddAttribute<IntAttribute>(Miss, rate(EAttributeType::HitMiss));
  AddAttribute<LongAttribute>(Sp, 0);
  AddAttribute<IntAttribute>(EPropertyType::Attack, hero.GetAttack());
  AddAttribute<IntAttribute>(Defence, hero.GetDefence());
  AddAttribute<LongAttribute>(Hp, hero.GetAttribute(EAttributeType::Hp));
  AddAttribute<LongAttribute>(HpMax, hero.GetAttribute(EAttributeType::Hp));
  AddAttribute<FloatAttribute>(WarningRadius, kWarningRadius);
  AddAttribute<FloatAttribute>(PatrolRadius, kPatrolRadius);
  AddAttribute<IntAttribute>(DirectDamage, 0);
}

// Scales the hero's own values, not the current ones, so repeated changes of level do not
// compound. With a coefficient of 1.5, an attack of 55 becomes 82.5 and is floored to 82.
void HeroFighter::ApplyLevelValues(int32_t level) {
  const float coefficient = GetPropertyCoefficient(level);
  const auto scaled = [&](EAttributeType type) {
    return std::floor(coefficient * static_cast<float>(m_heroData->GetAttribute(type)));
  };
  GetAttribute<IntAttribute>(EPropertyType::Level)->SetBase(level);
  GetAttribute<IntAttribute>(EPropertyType::Attack)->SetBase(ToInt(scaled(EAttributeType::Attack)));
  GetAttribute<IntAttribute>(EPropertyType::Defence)->SetBase(ToInt(scaled(EAttributeType::Defense)));
  const auto hp = ToInt<int64_t>(scaled(EAttributeType::Hp));
  // Writes full health without telling anyone; SetLevel sends the news afterwards.
  GetAttribute<LongAttribute>(EPropertyType::Hp)->SetBase(hp);
  GetAttribute<LongAttribute>(EPropertyType::HpMax)->SetBase(hp);
}

GameTask<> HeroFighter::LoadSkill() {
  // A copy, since the loop is suspended at each load and the hero's own list may change in the
  // meantime.
  const std::vector<game::SkillInfoPtr> slots = m_heroData->SkillInfoList;
  for (const game::SkillInfoPtr& slot : slots) {
    // A slot without a skill type or a level counts as empty.
    if (slot->SkillTypeId <= 0 || slot->Level <= 0) continue;
    const auto* row = ConfigureManager::CfgTable().TbHeroSkill().GetOrDefault(slot->SkillId);
    if (!row) {
      KLog::Error("SkillBase Cfg is null; skillId: {0}   skillType:{1}  skillLevel:{2}", slot->SkillId,
                  slot->SkillTypeId, slot->Level);
      continue;
    }
    // Asked again in each round, because the unit may have been disposed of during the previous
    // load.
    if (!GetCombatEntity()) co_return;
    // Skills load one after another, in the order of their slots.
    co_await GetCombatEntity()->LoadSkill(slot->SkillId, row->SkillConfig);
  }
}

void HeroFighter::OnHeroLevelUp(SceneFighterObject* fighter, int32_t newLevel) {
  if (fighter) SetLevel(newLevel);
}

void HeroFighter::SetLevel(int32_t level) {
  // Has to be read before ApplyLevelValues overwrites the old level.
  const bool isRaised = GetAttribute<IntAttribute>(EPropertyType::Level)->BaseValue() < level;
  m_heroUnitInfo->Level = level;
  // At this point the info holds the new level, but the attributes still hold the old values.
  OnLevelChanged(level);
  ApplyLevelValues(level);
  // A change of level, up or down, refills health. This passes through SetHp, which updates the
  // info and raises HealthUpdate.
  PropertyChange(EPropertyType::Hp, GetAttribute<LongAttribute>(EPropertyType::HpMax)->BaseValue());
  // Setting the same or a lower level shows no effect.
  if (isRaised) PlayEffectOn("Effect_Buff_LevelUp", *this);
}

float HeroFighter::GetPropertyCoefficient(int32_t level) const {
  return CoefficientAt(m_heroPropertyCoefficient, level, "GetPropertyCoefficient level is error; level: ");
}

float HeroFighter::GetSkillCoefficient() const {
  return CoefficientAt(m_heroSkillCoefficient, GetLevel(), "GetSkillCoefficient level is error; level: ");
}

void HeroFighter::SetHp(int64_t hp) {
  const int64_t hpMax = GetAttribute<LongAttribute>(EPropertyType::HpMax)->Value();
  // With a maximum of 100, 130 becomes 100 and -20 becomes 0. The maximum is the attribute's
  // Value, not the BaseValue that SetLevel reads.
  m_heroUnitInfo->HP = std::max<int64_t>(std::min(hp, hpMax), 0);
  GetAttribute<LongAttribute>(EPropertyType::Hp)->SetBase(m_heroUnitInfo->HP);
  // The new health is stored before the event goes out, so listeners that read it get the current
  // value.
  Event().OnEvent(ESceneObjectEvent::HealthUpdate, static_cast<SceneFighterObject*>(this));
  if (combat::CombatEntity* entity = GetCombatEntity()) entity->Publish(combat::HealthUpdateEvent{});
  OnHpChanged();
}

int32_t HeroFighter::GetLevel() const {
  // Gives 0 while the attribute is missing, a level for which CoefficientAt logs and returns 1.
  return static_cast<int32_t>(GetAttributeValue(EPropertyType::Level).value_or(0));
}

int32_t HeroFighter::GetStarLevel() const {
  return static_cast<int32_t>(GetAttributeValue(EPropertyType::StarLevel).value_or(0));
}

void HeroFighter::SetEnergy(int32_t energy) {
  // Stored as given, without limits such as those in SetHp.
  m_heroUnitInfo->Energy = energy;
  OnEnergyChanged();
}

// Replaces only the base. The attribute is dereferenced unchecked, so SetData must have added it.
void HeroFighter::SetMoveSpeed(float speed) { GetAttribute<FloatAttribute>(EPropertyType::MoveSpeed)->SetBase(speed); }

}  // namespace emberwick::battle
