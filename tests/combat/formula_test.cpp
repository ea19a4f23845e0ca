/*
 * Checks the arithmetic under combat without a world: formulas, the damage curve, the replacement
 * of parameters in status text, the timer and the flight path. ExpressionHelper keeps what it
 * parses by its text, so a later lookup of the same text gives the same object.
 */
#include <gtest/gtest.h>

#include <climits>

#include "combat/abilities/game_timer.h"
#include "combat/formula/damage_formula.h"
#include "combat/formula/expression.h"
#include "combat/items/bezier_move_component.h"
#include "combat/records/ability_records.h"
#include "engine/base/console.h"

namespace emberwick::combat {
namespace {

TEST(Expression, FollowsTheGrammar) {
  // A name without an argument counts as 0, so the second case leaves just 2. Powers go before
  // products: -3 times 8 over 4 is -6.
  const std::pair<const char*, double> cases[] = {
      {"自身攻击力*1.5", 151.5},
      {"生命值上限 + unknown + 2", 2},
      {"-(1+2)*2^3/4", -6},
      {"floor(2.7)+ceiling(2.1)+round(2.6)", 8},
      {"max(1,sqrt(16))+min(3,abs(-2))+sign(-9)", 5},
      {"ln(e)+cos(PI)+atan(0)", 0},
      {"floor(rnd(3,4))", 3},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_NEAR(Expression(text).Evaluate({{kAttackParameter, 101}}), value, 1e-12) << text;
  }
  for (const auto& [text, draws] : {std::pair{"自身攻击力*1.5", false},
                                    {"floor(rnd(3,4))", true},
                                    {"2+rnd(9)", true},
                                    {"max(1,sqrt(16))", false}}) {
    EXPECT_EQ(Expression(text).MayDrawRandomNumbers(), draws) << text;
  }
  for (const char* text : {"", "1+", "(2", "nosuch(1)", "1,2", "2*$rate", "20%"}) {
    EXPECT_THROW(Expression{text}, std::invalid_argument) << text;
  }
}

TEST(Expression, IsParsedOnceAndForgetsItsArguments) {
  const Expression* expression = ExpressionHelper::TryEvaluate("自身攻击力*1.5");
  EXPECT_EQ(RoundUpAmount(expression->Evaluate({{kAttackParameter, 101}})), 152);
  EXPECT_EQ(ExpressionHelper::TryEvaluate("自身攻击力*1.5"), expression);
  EXPECT_EQ(expression->Evaluate({{kHpMaxParameter, 500}}), 0);
}

TEST(Expression, IsPreparedAheadQuietlyAndReportedWhereUsed) {
  console::Capture log;
  // Not a text of the test above, whose expression may still be kept. A broken text gives null
  // without a log line here and is reported at each use instead.
  const Expression* expression = ExpressionHelper::Prepare("自身攻击力*2.5");
  EXPECT_EQ(ExpressionHelper::Prepare("2.5*"), nullptr);
  EXPECT_TRUE(log.Take().empty());
  ASSERT_NE(expression, nullptr);
  EXPECT_EQ(ExpressionHelper::TryEvaluate("自身攻击力*2.5"), expression);
  EXPECT_EQ(expression->Evaluate({{kAttackParameter, 4}}), 10);
  for (int use = 0; use < 2; ++use) {
    EXPECT_EQ(ExpressionHelper::TryEvaluate("2.5*"), nullptr);
    EXPECT_EQ(log.Take().size(), 2u) << use;
  }
}

TEST(DamageFormula, GivesTheWorkedNumbers) {
  // The curve that fits the cases is 20 / (20 + defence): defence 20 halves and -10 doubles, while
  // at -20 and below the factor is 1. Ratios count in ten-thousandths, so a critical of 15000
  // against defence 20 gives 100 * 1.5 * 0.5 = 75. Direct damage is added afterwards: 100 * 2 *
  // 0.5 + 7 = 107.
  const struct {
    const char* name;
    DamageInputs inputs;
    int32_t normal;
    int32_t critical;
  } cases[] = {
      {"defence halves", {.base = 100, .criticalDamage = 15000, .defence = 20}, 50, 75},
      {"no defence", {.base = 100, .criticalDamage = 15000}, 100, 150},
      {"nothing against nothing", {}, 0, 0},
      {"nothing against defence", {.defence = 20}, 0, 0},
      {"a critical ignores ratio and coefficient", {.base = 100, .ratio = 20000, .skillCoefficient = 1.5f}, 300, 100},
      {"direct damage skips the curve",
       {.base = 100, .criticalDamage = 20000, .directDamage = 7, .defence = 20},
       57,
       107},
      {"negative defence raises", {.base = 100, .defence = -10}, 200, 200},
      {"at the curve's pole", {.base = 100, .defence = -20}, 100, 100},
      {"beyond the pole", {.base = 100, .defence = -30}, 100, 100},
      {"a product above 32 bits", {.base = 262144}, 262144, 262144},
      {"saturates", {.base = INT_MAX, .ratio = 50000, .criticalDamage = 30000}, INT_MAX, INT_MAX},
      {"huge defence", {.base = 100, .defence = INT_MAX}, 0, 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(NormalDamage(test.inputs), test.normal) << test.name;
    EXPECT_EQ(CriticalDamage(test.inputs), test.critical) << test.name;
  }
}

TEST(StatusParams, EachReplacementWorksOnTheOneBefore) {
  // First rate becomes (b+rate), and the rate inside it is not replaced again. Then the b that
  // this brought in becomes 2. Rate differs in case and stays.
  EXPECT_EQ(ProcessReplaceKV("a*rate+rate/Rate", {{"rate", "(b+rate)"}, {"b", "2"}}), "a*(2+rate)+(2+rate)/Rate");
}

TEST(GameTimer, FinishesOnceAndRepeatsByWholePeriods) {
  int calls = 0;
  GameTimer once(2);
  std::vector<int> seen;
  for (const float delta : {0.5f, 0.5f, 1.f, 0.5f}) {
    once.UpdateAsFinish(delta, [&] { ++calls; });
    seen.push_back(calls);
  }
  EXPECT_EQ(seen, (std::vector{0, 0, 1, 1}));

  GameTimer repeating(1);
  repeating.UpdateAsRepeat(0.8f, [&] { ++calls; });
  // With no callback passed, the one from the update before is called, at 1.7 of a period of 1,
  // and 0.7 remains. A step longer than the period throws and leaves the time as it was.
  repeating.UpdateAsRepeat(0.9f);
  EXPECT_EQ(calls, 2);
  EXPECT_THROW(repeating.UpdateAsRepeat(1.1f), std::invalid_argument);
  EXPECT_NEAR(repeating.Time(), 0.7f, 1e-6);
  EXPECT_THROW(GameTimer(0), std::invalid_argument);
}

TEST(BezierPath, BendsTurnsAndEndsEarly) {
  CtrlPoint smooth{.type = BezierPointType::smooth, .outTangent = {0, 3, 0}};
  // The other tangent of a smooth point keeps its length, here 3, and turns to point away from the
  // one set.
  smooth.SetInTangent({2, 0, 0});
  EXPECT_EQ(smooth.OutTangent(), Vec3(-3, 0, 0));

  const CtrlPoint lifted{.type = BezierPointType::bezierCorner, .outTangent = {0, 8, 0}};
  const BezierPath arc{{lifted, {.position = {4, 0, 0}}, {.position = {6, 0, 0}}, {.position = {8, 0, 1}}}};
  // Four points share the progress equally, so 0.125 is the middle of the first curve: 3/8 of
  // (0,8,0) plus 4/8 of (4,0,0). At 0.8 the path rests on its last point, whose z of 1 becomes -1:
  // a point's x is forward and its z to the right, and at angle 0 forward is +x.
  EXPECT_EQ(arc.Evaluate(0.125f), Vec3(2, 3, 0));
  EXPECT_EQ(arc.Evaluate(0.8f), Vec3(8, 0, -1));

  // A caster with yaw 0 faces +z, and has +x on its right.
  const BezierPath single{{{.position = {5, 1, 2}}}, {10, 0, 10}, -kPi / 2};
  EXPECT_LT(Distance(single.Evaluate(0.1f), {12, 1, 15}), 1e-4f);
}

}  // namespace
}  // namespace emberwick::combat
