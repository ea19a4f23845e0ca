/*
 * Puts statuses on fighters and checks how long they last, when their effects fire and what they
 * leave behind. A test defines status text, adds it with Buff or through skill 99, which applies
 * status 1 from the hero to its target, and then runs the clock or strikes blows. Effects are
 * observed through hit points, attack, bans and the list of pushed skills that a watching status
 * fills.
 */
#include "combat/support/combat_test.h"

namespace emberwick::combat {
namespace {

using testing::ElementsAre;

class Statuses : public CombatTest {
 protected:
  // Runs after the fighters are spawned. The asset of status 1 is left to each test, which must
  // define it before casting skill 99.
  Statuses() { Define("skill 99\n add-status 1 $share=0.1\n execution 0.1\n  apply"); }

  int64_t Attack() const { return hero.entity->Attribute(EPropertyType::Attack); }
  // Gives the hero a status whose one effect leaves a mark in `pushedSkills` each time it fires.
  void Watch(const std::string& trigger) {
    // A duration of 0 keeps the status until it is ended by hand. Defining status 1 again replaces
    // the earlier text, which lets a test watch several triggers in turn.
    Define("status 1 duration=0\n push-skill 99 " + trigger);
    Buff(hero, 1);
  }
  size_t Firings() const { return hero.pushedSkills.size(); }

  TestFighter& hero = Spawn(FighterKind::Hero);
  TestFighter& monster = Spawn(FighterKind::Monster, {3, 0, 0});
};

TEST_F(Statuses, RestartUnlessTheyStack) {
  Define("status 1\nstatus 2 stacks\n modify Attack Add 10");
  int removals = 0;
  hero.entity->Subscribe<RemoveStatusEvent>({&hero, [&](const auto&) { ++removals; }});
  Buff(hero, 1);
  Run(1.5);
  // A null result means that the running status was restarted and no second one was made.
  EXPECT_EQ(Buff(hero, 1), nullptr);
  // This is 3.4 s after the first application but 1.9 s after the second. The status ends between
  // 1.9 and 2.1 s from its restart, so a status with no duration lasts about 2 s.
  Run(1.9);
  EXPECT_TRUE(hero.entity->HasStatus(1));
  Run(0.2);
  EXPECT_FALSE(hero.entity->HasStatus(1));
  EXPECT_EQ(removals, 1);

  StatusAbility* first = Buff(hero, 2);
  Buff(hero, 2);
  Buff(hero, 2);
  EXPECT_EQ(hero.entity->GetStatus(2), first);
  first->EndAbility();
  // Three stacks gave 130; ending the first takes back only its own 10.
  EXPECT_EQ(Attack(), 120);
}

TEST_F(Statuses, RepeatUpToTheirEndWithTheAppliersAttack) {
  Define("status 1 duration=3000 every=1000\n damage {attack}*$share");
  hero[EPropertyType::Attack] = 200;
  Cast(hero, 99, monster);
  Run(3.1);
  // Each tick does 200 * 0.1 = 20, at 1, 2 and 3 s, so the tick that falls on the end still
  // counts. With the monster's own attack of 100 the sum would be 30.
  EXPECT_EQ(monster.HpLost(), 60);
  EXPECT_FALSE(monster.entity->HasStatus(1));
}

TEST_F(Statuses, ThatOutliveTheirApplierDoNothingMoreButExpire) {
  Define("status 1 duration=3000 every=1000\n damage 10\n invincible\n forbid move\n cure 0 when=IntervalTime value=2");
  Cast(hero, 99, monster);
  // The status sits on the monster, yet the invincibility goes to the hero who applied it.
  EXPECT_TRUE(hero.isInvincible);
  Run(1.5);
  hero.SetHp(0);
  Run(1.6);
  // Only the tick at 1 s had a living applier; those at 2 and 3 s do nothing, while the status
  // still expires and lifts its ban.
  EXPECT_EQ(monster.HpLost(), 10);
  EXPECT_FALSE(monster.entity->HasStatus(1));
  EXPECT_TRUE(monster.canMove);
}

TEST_F(Statuses, RepeatsAddModifiersAndOnlyRaisedBasesStay) {
  Define(
      "status 1 duration=2500 every=1000\n modify Attack PercentAdd 1000%\n modify Hp AddBase -10\n damage 1 instant");
  Buff(hero, 1);
  Run(2.1);
  // Applied at the start, at 1 s and at 2 s: 100 * (10000 + 3 * 1000) / 10000 = 130.
  EXPECT_EQ(Attack(), 130);
  Run(0.5);
  EXPECT_EQ(Attack(), 100);
  // Three rounds of 10 off the base and 1 of damage. The modifiers went with the status, but
  // changes to a base are kept.
  EXPECT_EQ(hero.HpLost(), 33);
}

TEST_F(Statuses, LiftOnlyTheBansThatNothingElseHolds) {
  Define("status 1 duration=1000\n forbid move attack\nstatus 2 duration=2000\n forbid move");
  Buff(hero, 1);
  Buff(hero, 2);
  EXPECT_FALSE(hero.canAttack);
  Run(1.1);
  EXPECT_TRUE(hero.canAttack);
  // Both statuses forbid moving, so the end of the first must not lift that ban; it goes with the
  // second at 2 s.
  EXPECT_FALSE(hero.canMove);
  Run(1);
  EXPECT_TRUE(hero.canMove);
  EXPECT_EQ(hero.entity->ActionControlType, ActionControlType::None);
}

TEST_F(Statuses, ChildrenComeAndGoWithTheirParent) {
  Define("skill 1 passive\n child 2\nstatus 2 duration=0\n child 3 $n=25\nstatus 3 duration=0\n modify Attack Add $n");
  // Teaching alone starts a passive skill. Its child 2 brings child 3, which adds the 25 passed
  // down as $n.
  SkillAbility& passive = Teach(hero, 1);
  EXPECT_EQ(Attack(), 125);
  passive.EndAbility();
  EXPECT_EQ(Attack(), 100);
  EXPECT_FALSE(hero.entity->HasStatus(3));
}

TEST_F(Statuses, KnockBackShovesTheTargetOfTheRunningCast) {
  Define("status 1\n knock-back");
  Cast(hero, 99, monster);
  // One unit further from the hero, and at once, while the cast is still running.
  EXPECT_EQ(monster.entity->Position(), Vec3(4, 0, 0));
}

TEST_F(Statuses, ListenOnTheirApplierUntilTheyEnd) {
  Define("status 1\n damage 5 on=PostCauseDamage");
  Cast(hero, 99, monster);
  Strike(monster, hero, 10);
  // The monster struck this blow, not the applier, so it must not set off the extra damage; the 15
  // checked below confirms it.
  EXPECT_EQ(hero.HpLost(), 10);
  // The extra hit passes the same point, and does not set the effect off again.
  Strike(hero, monster, 10);
  EXPECT_EQ(monster.HpLost(), 15);
  Run(2.1);
  Strike(hero, monster, 10);
  EXPECT_EQ(monster.HpLost(), 25);
}

TEST_F(Statuses, AnEffectDoesNotReenterItselfThroughItsOwnConsequences) {
  Define("status 1\n cure 1 when=HPLower value=500\n push-skill 99 on=AssignEffect");
  Buff(hero, 1);
  hero.SetHp(100);
  // The cure changes the hit points while they are still under 500, which would meet the condition
  // again without end if the effect could reenter.
  EXPECT_EQ(hero.Hp(), 101);
  EXPECT_EQ(Firings(), 1u);
}

TEST_F(Statuses, HitPointConditionsHaveTheirOwnEdges) {
  const struct {
    const char* trigger;
    // The plain bound includes its value, so 100 fires and 101 does not. The percentage is strict:
    // 5000 stands for half of 1000, so 500 is quiet and 499 fires.
    int64_t quiet;
    int64_t fires;
  } cases[] = {{"when=HPLower value=100", 101, 100}, {"when=HPPctLower value=5000", 500, 499}};
  for (const auto& test : cases) {
    hero.pushedSkills.clear();
    Watch(test.trigger);
    hero.SetHp(test.quiet);
    EXPECT_EQ(Firings(), 0u) << test.trigger;
    hero.SetHp(test.fires);
    hero.entity->GetStatus(1)->EndAbility();
    // The status has ended, so reaching the edge again must add nothing.
    hero.SetHp(test.fires);
    EXPECT_EQ(Firings(), 1u) << test.trigger;
  }
}

TEST_F(Statuses, TheQuietConditionFiresOncePerQuietPeriod) {
  Watch("when=InTimeNoDamage value=3");
  for (int blow = 0; blow < 3; ++blow) {
    Strike(monster, hero, 1);
    Run(2);
  }
  Run(0.9);
  // The blows fall at 0, 2 and 4 s, each restarting the wait; this is 6.9 s, just 2.9 s after the
  // last.
  EXPECT_EQ(Firings(), 0u);
  Run(8);
  EXPECT_EQ(Firings(), 1u);
}

TEST_F(Statuses, AConditionWithChecksRegistersAndIsFiltered) {
  Define("status 0 duration=0");
  Watch("when=IntervalTime value=0.5 if=!TargetState");
  Run(1.1);
  EXPECT_EQ(Firings(), 2u);
  // With status 0 on the hero the check refuses the ticks, though the interval goes on.
  Buff(hero, 0);
  Run(1);
  EXPECT_EQ(Firings(), 2u);
  // No cast or lesson here gave the hero skill 99, so the watching status must have attached it.
  EXPECT_NE(hero.entity->GetSkill(99), nullptr);
}

TEST_F(Statuses, TheDeathConditionActsBeforeTheKillingBlow) {
  Define("status 1\n cure 300 when=UnitDead");
  Buff(hero, 1);
  hero.SetHp(50);
  Strike(monster, hero, 49);
  EXPECT_EQ(hero.Hp(), 1);
  Strike(monster, hero, 1);
  // The cure comes first, 1 + 300, and then the blow takes 1. In the other order the hero would
  // reach 0 and be destroyed.
  EXPECT_EQ(hero.Hp(), 300);
}

TEST_F(Statuses, TheCastConditionMatchesEveryLevelOfItsSkill) {
  Define("skill 1001\n execution 0.1\nskill 10010..10019\n execution 0.1");
  Watch("when=CastSkill value=1001");
  std::vector<size_t> firings;
  for (const int32_t skill : {1001, 10010, 10019}) {
    Cast(hero, skill, monster);
    Run(0.2);
    firings.push_back(Firings());
  }
  // The counts add up: skill 1001 itself does not match, but 10010 and 10019 do, both being 1001
  // followed by a level digit.
  EXPECT_THAT(firings, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace emberwick::combat
