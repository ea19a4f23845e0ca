// Effect records: one thing that a skill or a status does to its target, and when it does it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/owner/attribute_types.h"
#include "combat/records/trigger_types.h"
#include "config/basis_points.h"

namespace emberwick::combat {

struct StatusConfigObject;

// Texts to replace in a status's formulas, applied in this order.
using StatusParams = std::vector<std::pair<std::string, std::string>>;

// A reference to a status asset. It is resolved on use, so statuses may refer to one another freely.
struct StatusRef {
  std::string Address;

  // Null when the address is empty or names no status.
  std::shared_ptr<const StatusConfigObject> Get() const;
};

enum class AddSkillEffetTargetType { SkillTarget = 0, Self = 1, Other = 2 };
enum class DamageType { Physic = 0, Magic = 1, Real = 2 };
enum class ModifyType { Add = 0, PercentAdd = 1, AddBase = 2 };

using config::kBasisPoints;

// Modifies the result of the effect that carries it.
struct EffectDecorator {
  virtual ~EffectDecorator() = default;

  bool Enabled = true;
};

// Each further unit that one item hits takes less. Both fields are percentages: 20 is a fifth.
struct DamageReduceWithTargetCountDecorator : EffectDecorator {
  static constexpr std::string_view kLabel = "按命中目标数递减百分比伤害";

  float ReducePercent = 0;
  float MinPercent = 0;
};

enum class EffectKind {
  ActionControl,
  AttributeModify,
  AddSkillAbility,
  Damage,
  Cure,
  AddStatus,
  RemoveStatus,
  ClearAllStatus,
  Custom,
};

// What is known of an effect kind without having a record of it.
struct EffectAttribute {
  EffectKind Kind;
  std::string_view TypeName;
  std::string_view EffectType;  // The label that authors see.
  int32_t Order;
  // Acts for as long as it is switched on, instead of being applied to a target. Only statuses carry these.
  bool IsLasting;
};

// Every kind, by rising Order.
std::span<const EffectAttribute> EffectKinds();

struct Effect {
  virtual ~Effect() = default;

  virtual EffectKind Kind() const = 0;
  virtual std::string Label() const;
  const EffectAttribute& Attribute() const;
  // Whether the trigger settings are without meaning for this record.
  bool HideTriggerType() const { return IsSkillEffect || Attribute().IsLasting; }

  // This record as a T, or null when it is of another kind.
  template <class T>
  const T* As() const {
    return Kind() == T::kKind ? static_cast<const T*>(this) : nullptr;
  }

  bool IsSkillEffect = false;
  bool IsExecutionEffect = false;
  bool Enabled = true;
  AddSkillEffetTargetType AddSkillEffectTargetType = AddSkillEffetTargetType::SkillTarget;
  combat::EffectTriggerType EffectTriggerType = combat::EffectTriggerType::None;
  ConditionEventType ConditionType = ConditionEventType::CustomCondition;
  combat::ActionPointType ActionPointType = combat::ActionPointType::None;
  std::string Interval;
  // The condition's parameter, then any number of "&Check" or "&!Check" pieces that filter the target.
  std::string ConditionParam;
  int32_t TriggerProbability = kBasisPoints;
  float CDTime = 0;  // Seconds between two applications, to whichever target.
  std::vector<std::shared_ptr<const EffectDecorator>> Decorators;
};

using EffectList = std::vector<std::shared_ptr<const Effect>>;

template <EffectKind K>
struct EffectOfKind : Effect {
  static constexpr EffectKind kKind = K;
  EffectKind Kind() const final { return K; }
};

struct DamageEffect : EffectOfKind<EffectKind::Damage> {
  combat::DamageType DamageType = combat::DamageType::Physic;
  std::string DamageValueFormula;
  int32_t DamageRatio = kBasisPoints;
  bool CanCrit = false;
};

struct CureEffect : EffectOfKind<EffectKind::Cure> {
  std::string CureValueFormula;
};

struct AddStatusEffect : EffectOfKind<EffectKind::AddStatus> {
  std::string Label() const override;

  StatusRef AddStatus;
  StatusParams Params;
};

// Carried by content, but no rule acts on it.
struct RemoveStatusEffect : EffectOfKind<EffectKind::RemoveStatus> {
  std::string Label() const override;

  StatusRef RemoveStatus;
};

// Carried by content, but no rule acts on it.
struct ClearAllStatusEffect : EffectOfKind<EffectKind::ClearAllStatus> {};

struct ActionControlEffect : EffectOfKind<EffectKind::ActionControl> {
  combat::ActionControlType ActionControlType = combat::ActionControlType::None;
};

struct AttributeModifyEffect : EffectOfKind<EffectKind::AttributeModify> {
  EPropertyType AttributeType = EPropertyType::None;
  std::string NumericValue;
  combat::ModifyType ModifyType = combat::ModifyType::Add;
};

struct AddSkillAbilityEffect : EffectOfKind<EffectKind::AddSkillAbility> {
  std::string SkillConfigId;
};

// A rule of the code, chosen by name.
struct CustomEffect : EffectOfKind<EffectKind::Custom> {
  static constexpr std::string_view kBlock = "强体";
  static constexpr std::string_view kInvincible = "无敌";
  static constexpr std::string_view kKnockBack = "击退";

  std::string CustomEffectType;
  StatusParams Params;
};

}  // namespace emberwick::combat
