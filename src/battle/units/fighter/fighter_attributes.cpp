// A fighter's attributes, reached by property alone.
#include "battle/units/fighter/scene_fighter_object.h"

namespace emberwick::battle {
namespace {

// The kind of number that an attribute holds, with None for a property that is not reached as an
// attribute here.
enum class Width { None, Int, Long, Float };

// The lookups and the making of modifiers both depend on this table. A new attribute needs a case
// here, of the width it is stored with, or GetAttribute gives null for it and AddModifier does
// nothing.
Width WidthOf(EPropertyType property) {
  using enum EPropertyType;
  switch (property) {
    case Level:
    case Attack:
    case Defence:
    case Critical:
    case MissCritical:
    case CriticalDamage:
    case Hit:
    case Miss:
    case AttackSpeed: return Width::Int;
    case Hp:
    case HpMax:
    case Sp: return Width::Long;
    case WarningRadius:
    case PatrolRadius:
    case MoveSpeed:
    case MoveSpeedAdd: return Width::Float;
    default: return Width::None;
  }
}

}  // namespace

AbilityAttribute* SceneFighterObject::GetAttribute(EPropertyType property) const {
  return WidthOf(property) == Width::None ? nullptr : GetAttribute<AbilityAttribute>(property);
}

// The amount comes as a double whatever the property, and is converted to the width of the
// attribute it is meant for. Int and Long properties therefore lose any fraction.
std::shared_ptr<ModifierAttribute> SceneFighterObject::GetModifierAttribute(EPropertyType property, double value) {
  switch (WidthOf(property)) {
    case Width::Int: return std::make_shared<IntModifier>(ToInt(value));
    case Width::Long: return std::make_shared<LongModifier>(ToInt<int64_t>(value));
    case Width::Float: return std::make_shared<FloatModifier>(static_cast<float>(value));
    case Width::None: break;
  }
  return nullptr;
}

std::optional<int64_t> SceneFighterObject::GetAttributeValue(EPropertyType property) const {
  if (WidthOf(property) == Width::Long) {
    if (const auto value = m_attributes->GetValue<int64_t>(property)) return value;
  }
  // Serves the Int properties, and also a Long one for which the 64-bit lookup found nothing.
  return m_attributes->GetValue<int32_t>(property);
}

// The caller has to keep the result if the change is to be undone: RemoveModifier takes the
// modifier itself, with the same property and type, and not an amount. Null means that the fighter
// lacks the attribute and nothing was added.
std::shared_ptr<ModifierAttribute> SceneFighterObject::AddModifier(EPropertyType property, ModifierType type,
                                                                   double value) {
  AbilityAttribute* attribute = GetAttribute(property);
  if (!attribute) return nullptr;
  auto modifier = GetModifierAttribute(property, value);
  attribute->AddModifier(type, modifier);
  return modifier;
}

void SceneFighterObject::RemoveModifier(EPropertyType property, ModifierType type,
                                        const std::shared_ptr<ModifierAttribute>& modifier) {
  if (AbilityAttribute* attribute = GetAttribute(property)) attribute->RemoveModifier(type, modifier);
}

// Changes the base and hands no modifier back, so this suits lasting gains and not effects that
// end.
void SceneFighterObject::AddAttributeBase(EPropertyType property, double value) {
  if (AbilityAttribute* attribute = GetAttribute(property)) {
    attribute->AddBase(ModifierType::Add, GetModifierAttribute(property, value));
  }
}

// Each property is answered in its own way: Level only raises an event, Attack replaces the
// attribute's base, and Hp goes through SetHp. Others are ignored.
void SceneFighterObject::PropertyChange(EPropertyType property, int64_t value) {
  if (property == EPropertyType::Level) {
    m_event->OnEvent(ESceneObjectEvent::LevelUpdate, this, static_cast<int32_t>(value));
  } else if (property == EPropertyType::Attack) {
    if (auto* attack = GetAttribute<IntAttribute>(property)) attack->SetBase(static_cast<int32_t>(value));
  } else if (property == EPropertyType::Hp) {
    SetHp(value);
  }
}

bool SceneFighterObject::IsFullHealth() const {
  // Both sides are optionals, and an empty one compares below any value: with an HpMax but no Hp
  // the answer is false, with neither it is true.
  return GetAttributeValue(EPropertyType::Hp) >= GetAttributeValue(EPropertyType::HpMax);
}

// Every walking unit asks in every frame, and its attributes lie elsewhere on the heap: so the product is kept here
// until either attribute works out its value again. A unit that lacks one keeps asking, as it may be given it later.
float SceneFighterObject::GetMoveSpeed() const {
  if (!m_moveSpeedChanged) return m_moveSpeed;
  auto* speed = GetAttribute<FloatAttribute>(EPropertyType::MoveSpeed);
  auto* factor = GetAttribute<FloatAttribute>(EPropertyType::MoveSpeedAdd);
  if (!speed || !factor) return 0;
  // Both attributes get the address of this unit's flag, and a new value in either makes the next
  // call compute again.
  speed->SetChangedFlag(&m_moveSpeedChanged);
  factor->SetChangedFlag(&m_moveSpeedChanged);
  // Cleared before the values are read, so that a change flagged during the reading is kept for
  // the next call.
  m_moveSpeedChanged = false;
  // The second attribute is a factor and not an amount to add: a speed of 4 with a factor of 1.5
  // gives 6.
  m_moveSpeed = speed->Value() * factor->Value();
  return m_moveSpeed;
}

}  // namespace emberwick::battle
