/*
 * Yes-or-no checks that a behaviour tree makes on a fighter: its attributes, its flags, whether it
 * has a target and how near that is. An update reads the unit's present state and answers at once
 * with Success or Failure; none of the checks keeps running or gives the unit an order.
 */
#include <algorithm>

#include "battle/units/ai/fighter_tasks.h"
#include "combat/text/spellings.h"

namespace emberwick::battle {
namespace {

using engine::SuccessIf;
using engine::TaskFields;
using engine::TaskStatus;

enum class EEqualsFunction { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };

// A new enumerator needs an entry here and a case in Holds, which otherwise answers false for it.
EnumNames<EEqualsFunction> NamesOf(EEqualsFunction) {
  using enum EEqualsFunction;
  return {{"LessThan", LessThan},     {"LessThanOrEqualTo", LessThanOrEqualTo},       {"EqualTo", EqualTo},
          {"NotEqualTo", NotEqualTo}, {"GreaterThanOrEqualTo", GreaterThanOrEqualTo}, {"GreaterThan", GreaterThan}};
}

// The tolerance grows with the larger value: around 1000 it is 0.001, so 1000 equals 1000.0005 but
// not 1000.002. The tiny floor is there for two zeros, whose difference of 0 would not be less
// than a tolerance of 0.
bool Approximately(float a, float b) {
  constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

// Compares one of the unit's attributes, which counts as 0 where it is absent or no number.
class HeroValuePropertyConditional final : public FighterConditional {
  void Describe(TaskFields& fields) override {
    fields("ValueProperty", m_valueProperty);
    fields("TargetValue", m_targetValue);
    fields("EqualsType", m_equalsType);
  }

  // A float attribute is read directly; other numbers are converted to float, which can round
  // whole numbers above 2^24.
  TaskStatus OnUpdate() override {
    const auto* real = Owner().GetAttribute<FloatAttribute>(m_valueProperty);
    return SuccessIf(
        Holds(real ? real->Value() : static_cast<float>(Owner().GetAttributeValue(m_valueProperty).value_or(0))));
  }

  // Only the two equality cases use the tolerance. A value a hair above the target can therefore
  // pass EqualTo and still fail LessThanOrEqualTo.
  bool Holds(float value) const {
    switch (m_equalsType) {
      case EEqualsFunction::LessThan: return value < m_targetValue;
      case EEqualsFunction::LessThanOrEqualTo: return value <= m_targetValue;
      case EEqualsFunction::EqualTo: return Approximately(value, m_targetValue);
      case EEqualsFunction::NotEqualTo: return !Approximately(value, m_targetValue);
      case EEqualsFunction::GreaterThanOrEqualTo: return value >= m_targetValue;
      case EEqualsFunction::GreaterThan: return value > m_targetValue;
    }
    return false;
  }

  EPropertyType m_valueProperty = EPropertyType::None;
  float m_targetValue = 0;
  EEqualsFunction m_equalsType = EEqualsFunction::EqualTo;
};

class IsAttackTargetConditional final : public FighterConditional {
  TaskStatus OnUpdate() override { return SuccessIf(Target()); }
};

class IsTakeDamageConditional final : public FighterConditional {
  TaskStatus OnUpdate() override { return SuccessIf(Owner().IsOnTakeDamage); }
};

// Whether the unit may walk where it likes.
class NavPathConditional final : public FighterConditional {
  TaskStatus OnUpdate() override {
    return SuccessIf(!Owner().IsDead() && !Owner().IsOnTakeDamage && !Owner().IsOnPatrol);
  }
};

// Whether the target is within a range: the unit's warning radius, unless the tree gives one.
class RangeConditional final : public FighterConditional {
  void Describe(TaskFields& fields) override {
    fields("Range", m_range);
    fields("IsReadConfig", m_isReadConfig);
  }
  void OnAwake() override {
    FighterConditional::OnAwake();
    // Read once at waking, so later changes to the radius are not followed. It replaces a Range
    // from the tree unless IsReadConfig is off.
    if (m_isReadConfig) m_range = Owner().GetAttribute<FloatAttribute>(EPropertyType::WarningRadius)->Value();
  }
  // The target is tested first, as there is no position to measure to without one. The range
  // itself still counts as inside.
  TaskStatus OnUpdate() override { return SuccessIf(Target() && DistanceTo(Target()->GetPos()) <= m_range); }

  float m_range = 3;
  bool m_isReadConfig = true;
};

}  // namespace

void AddFighterConditionals(engine::TaskRegistry& tasks) {
  tasks.Add<HeroValuePropertyConditional>().Add<IsAttackTargetConditional>().Add<IsTakeDamageConditional>();
  tasks.Add<NavPathConditional>().Add<RangeConditional>();
}

}  // namespace emberwick::battle
