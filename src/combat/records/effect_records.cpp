/*
 * Ties each effect record to a fixed table of what is known of its kind, and derives labels from
 * that table or from the status a record refers to.
 */
#include "combat/records/effect_records.h"

#include "combat/records/ability_records.h"
#include "engine/scene/world.h"

namespace emberwick::combat {
namespace {

// In the order of EffectKind.
constexpr EffectAttribute kEffectKinds[] = {
    {EffectKind::ActionControl, "ActionControlEffect", "行为禁制", 2, true},
    {EffectKind::AttributeModify, "AttributeModifyEffect", "属性修饰", 2, true},
    {EffectKind::AddSkillAbility, "AddSkillAbilityEffect", "施加技能(插队)", 2, false},
    {EffectKind::Damage, "DamageEffect", "造成伤害", 10, false},
    {EffectKind::Cure, "CureEffect", "治疗英雄", 20, false},
    {EffectKind::AddStatus, "AddStatusEffect", "施加状态效果", 30, false},
    {EffectKind::RemoveStatus, "RemoveStatusEffect", "移除状态效果", 40, false},
    {EffectKind::ClearAllStatus, "ClearAllStatusEffect", "移除所有状态效果", 50, false},
    {EffectKind::Custom, "CustomEffect", "自定义效果", 1000, false},
};

}  // namespace

// The current world's assets are asked on each call and the reference keeps no result, so a world
// must be current for a non-empty address.
std::shared_ptr<const StatusConfigObject> StatusRef::Get() const {
  if (Address.empty()) return nullptr;
  return engine::World::Current().Assets().Load<StatusConfigObject>(Address);
}

std::span<const EffectAttribute> EffectKinds() { return kEffectKinds; }

// The kind's value is the row number: Damage is 3 and finds the fourth row. A kind added without a
// row at the same place would shift the lookups or run past the table.
const EffectAttribute& Effect::Attribute() const { return kEffectKinds[static_cast<size_t>(Kind())]; }

std::string Effect::Label() const { return std::string(Attribute().EffectType); }

std::string AddStatusEffect::Label() const {
  const auto status = AddStatus.Get();
  return status ? "施加 [ " + status->Name + " ] 状态效果" : Effect::Label();
}

std::string RemoveStatusEffect::Label() const {
  const auto status = RemoveStatus.Get();
  return status ? "移除 [ " + status->Name + " ] 状态效果" : Effect::Label();
}

}  // namespace emberwick::combat
