/*
 * Checks how a numeric attribute gets its value from a base and four kinds of modifiers, for int,
 * long and float. A table of cases covers the formula, and two further tests cover how modifiers
 * are told apart and when the value is worked out anew.
 */
#include "battle/units/attributes/attributes.h"

#include <gtest/gtest.h>

namespace emberwick::battle {
namespace {

template <class Number>
struct Case {
  // Percentages are in ten-thousandths and the final pair works on the result of the first. For
  // the first case 1000 * 1.25 is 1250, plus 50 is 1300, times 0.9 is 1170.
  Number base, add, pctAdd, finalAdd, finalPctAdd, expected;
};

template <class Number>
void ExpectValues(std::initializer_list<Case<Number>> cases) {
  for (const auto& it : cases) {
    NumericAttribute<Number> attribute;
    attribute.SetBase(it.base);
    int type = 0;
    // The order must be that of the ModifierType values from 0 up, since the counter is cast to
    // the type.
    for (const Number amount : {it.add, it.pctAdd, it.finalAdd, it.finalPctAdd}) {
      attribute.AddModifier(static_cast<ModifierType>(type++), std::make_shared<NumericModifier<Number>>(amount));
    }
    EXPECT_EQ(attribute.Value(), it.expected) << "base " << it.base;
  }
}

TEST(Attributes, TheFormulaTruncatesRoundsAsSinglePrecisionAndSaturates) {
  ExpectValues<int32_t>({{1000, 0, 2500, 50, -1000, 1170},
                         {7, 0, 500, 0, 0, 7},
                         {10, -15, 500, 0, 0, -5},
                         {262'144, 0, 5000, 0, 0, 393'216},
                         {INT32_MAX, INT32_MAX, INT32_MAX, 0, INT32_MAX, INT32_MAX},
                         {INT32_MIN, 0, 10000, 0, 0, INT32_MIN}});
  ExpectValues<int64_t>({{1000, 0, 2500, 50, -1000, 1170},
                         {16'777'217, 0, 0, 0, 0, 16'777'218},
                         {1'234'567, 0, 0, 0, 0, 1'234'567},
                         {INT64_MAX, INT64_MAX, INT64_MAX, 0, 0, INT64_MAX}});
  ExpectValues<float>({{1000, 0, 2500, 50, -1000, 1170}, {2, 0.5, 5000, 0, 0, 3.75}});
}

TEST(Attributes, ModifiersCountOncePerAdditionAndOnlyInTheirOwnType) {
  IntAttribute attack;
  const auto bonus = std::make_shared<IntModifier>(100);
  attack.AddModifier(ModifierType::Add, bonus);
  attack.AddModifier(ModifierType::Add, bonus);
  attack.AddModifier(ModifierType::Add, std::make_shared<FloatModifier>(5.f));
  attack.AddModifier(ModifierType::Add, nullptr);
  attack.RemoveModifier(ModifierType::FinalAdd, bonus);
  attack.RemoveModifier(ModifierType::Add, std::make_shared<IntModifier>(100));
  // The same object counted twice. The float, the null, the removal under another type and the
  // removal of an equal but different object changed nothing.
  EXPECT_EQ(attack.Value(), 200);
  attack.RemoveModifier(ModifierType::Add, bonus);
  EXPECT_EQ(attack.Value(), 100);

  attack.AddBase(ModifierType::PctAdd, bonus);
  attack.AddBase(ModifierType::Add, std::make_shared<LongModifier>(7));
  // AddBase added the plain 100 although the type was PctAdd, and passed over the long modifier.
  // The modifier still in place makes the value 200.
  EXPECT_EQ(attack.BaseValue(), 100);
  EXPECT_EQ(attack.Value(), 200);
}

TEST(Attributes, TheBaseStopsAtZeroAndASetSumWaitsForUpdate) {
  LongAttribute hp;
  hp.SetBase(10);
  hp.SetValue(ModifierType::FinalAdd, 20);
  EXPECT_EQ(hp.Value(), 10);
  // Lowering the base stops at 0 and works the value out anew, which is when the 20 set before
  // first shows.
  EXPECT_EQ(hp.MinusBase(50), 0);
  EXPECT_EQ(hp.Value(), 20);
}

}  // namespace
}  // namespace emberwick::battle
