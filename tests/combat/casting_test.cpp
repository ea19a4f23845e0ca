/*
 * Tests casting from the skill text down to the hit, between the fixture's hero and monster. A
 * test defines skills as text, teaches or casts them, moves time on with Run and then reads hit
 * points, the captured log or the action points in passed. Record fills passed in the order the
 * points fire, across the fighters it listens on. Later tests go below casting, to the listener
 * lists of the action points and to actions that reuse memory. An apply with no time given works
 * within the cast itself, so some checks need no Run before them.
 */
#include <algorithm>
#include <set>

#include "combat/abilities/attack_ability.h"
#include "combat/actions/attack_action.h"
#include "combat/actions/cure_action.h"
#include "combat/actions/damage_action.h"
#include "combat/actions/spell_action.h"
#include "combat/entity/action_point_component.h"
#include "combat/support/combat_test.h"
#include "framework/core/entity/entity_registry.h"

namespace emberwick::combat {
namespace {

using enum ActionPointType;
using testing::ElementsAre;
using testing::HasSubstr;

class Casting : public CombatTest {
 protected:
  void Record(TestFighter& fighter, std::initializer_list<ActionPointType> points) {
    for (const ActionPointType point : points) {
      fighter.entity->ListenActionPoint(point,
                                        {&fighter, [this, point](CombatEntityBase&) { passed.push_back(point); }});
    }
  }

  TestFighter& hero = Spawn(FighterKind::Hero);
  TestFighter& monster = Spawn(FighterKind::Monster, {3, 0, 0});
  std::vector<ActionPointType> passed;
};

TEST_F(Casting, AttackSpeedShortensClipsExecutionAndCooldown) {
  Define("skill 1 cooldown=3000\n damage {attack}*1.5\n execution 2\n  apply at=0.6");
  hero[EPropertyType::AttackSpeed] = 150;
  hero[EPropertyType::Attack] = 101;
  Record(hero, {PreSpell, PostSpell});
  Cast(hero, 1, monster);
  Cast(hero, 1, monster);
  const SkillAbility& skill = *hero.entity->GetSkill(1);
  // The monster stands along +x, a quarter turn from +z, where yaw 0 faces.
  EXPECT_NEAR(hero.entity->Spells().SpellAction()->InputDirection, 90, 0.01);

  // At attack speed 150 the times are halved: the blow at 0.6 lands at 0.3, the execution of 2
  // ends at 1 and the cooldown of 3000 ms at 1.5. The checks fall just before and just after each:
  // at 0.25 and 0.35, 0.95 and 1.05, 1.45 and 1.55.
  Run(0.25);
  EXPECT_EQ(monster.HpLost(), 0);
  Run(0.1);
  // A blow of 101 times 1.5 is 151.5 and is rounded up.
  EXPECT_EQ(monster.HpLost(), 152);
  Run(0.6);
  EXPECT_TRUE(skill.Spelling);
  Run(0.1);
  EXPECT_FALSE(skill.Spelling);
  EXPECT_EQ(hero.entity->Spells().SpellAction(), nullptr);
  EXPECT_THAT(passed, ElementsAre(PreSpell, PostSpell));
  Run(0.4);
  EXPECT_TRUE(skill.IsCoolDown());
  Run(0.1);
  EXPECT_FALSE(skill.IsCoolDown());
}

TEST_F(Casting, IsRefusedWithoutAnExecutionAndReadyAtOnceWithoutACooldown) {
  Define("skill 1 cooldown=1000\nskill 2\n damage 5\n execution 0.1\n  apply");
  // Attached directly rather than through Teach, so the first cast comes while the skill has no
  // execution yet and is refused. The same skill strikes at the end of the test, once it has one.
  SkillAbility& loading = *hero.entity->AttachSkill(2, world.Assets().Require<SkillConfigObject>("Skill_2"));
  Cast(hero, 2, monster);
  EXPECT_FALSE(hero.entity->SpellingExecution);

  Teach(hero, 1);
  EXPECT_EQ(log.Take().size(), 1u);
  Cast(hero, 1, monster);
  // A refused cast must not start the cooldown.
  EXPECT_FALSE(hero.entity->GetSkill(1)->IsCoolDown());

  Cast(hero, 2, monster);
  EXPECT_EQ(monster.HpLost(), 5);
  EXPECT_FALSE(loading.IsCoolDown());
}

TEST_F(Casting, AttachingReportsRepeatsAndMissingRows) {
  // The two skills differ in id but share a name, and it is the repeated name that makes the
  // second Teach throw.
  Define("skill 1 name=Slash\n execution 1\nskill 2 name=Slash\n execution 1");
  EXPECT_EQ(hero.entity->AttachSkill(5, nullptr), nullptr);
  hero.usesHeroTable = true;
  EXPECT_FALSE(Teach(hero, 1).ExecutionObject());
  EXPECT_THAT(log.Take().at(0).text, HasSubstr("ExecutionObject Load Error configId:1 :"));
  EXPECT_THROW(Teach(hero, 2), std::invalid_argument);
}

TEST_F(Casting, ClipsReachTheUnitAndFollowUpsUseTheSameSkill) {
  Define(R"(
skill 1
  damage 10
  damage 200
  execution 0.2
    sound swing at=0.1
    particles spark attach=LeftHand
    animation
    follow-up Echo at=0.1
execution Echo 1
  apply effect=2 at=0.5
  apply effect=3)");
  std::vector<std::string> shown;
  hero.entity->Subscribe<CombatAudioEvent>({&hero, [&](const auto& event) { shown.push_back(event.audioClip); }});
  hero.entity->Subscribe<CombatAnimatorEvent>({&hero, [&](const auto&) { shown.emplace_back("animation"); }});
  hero.entity->Subscribe<CombatParticleEffectEvent>(
      {&hero, [&](const auto& event) { shown.push_back(event.effectName); }});
  Cast(hero, 1, monster);
  Run(1.5);
  // The sound is listed first but waits until 0.1, so the two clips without a time come before it.
  EXPECT_THAT(shown, ElementsAre("spark", "animation", "swing"));
  // Effects are counted from 1, so effect=2 is the blow of 200, which lands at 0.1 plus 0.5
  // seconds. There is no third effect, so effect=3 does nothing.
  EXPECT_EQ(monster.HpLost(), 200);
}

TEST_F(Casting, CuresFillUpToTheMaximumAndACooldownIsSharedByAllTargets) {
  Define("skill 1\n cure {hpmax}*0.3\n damage 1 cooldown=2\n execution 1\n  apply");
  TestFighter& healthy = Spawn(FighterKind::Hero);
  hero.SetHp(100);
  monster.SetHp(900);
  Record(healthy, {PostReceiveCure});
  hero.entity->Spells().SpellWithTargets(Teach(hero, 1),
                                         {hero.entity.Get(), monster.entity.Get(), healthy.entity.Get()});
  // The hero comes first: 100 plus a cure of 300 less 1 damage is 399. That blow starts the
  // cooldown shared by the targets, so the monster, cured from 900 to the maximum of 1000, loses
  // nothing.
  EXPECT_EQ(hero.Hp(), 399);
  EXPECT_EQ(monster.HpLost(), 0);
  // A cure on a unit with full hit points still passes its point.
  EXPECT_THAT(passed, ElementsAre(PostReceiveCure));
}

TEST_F(Casting, MissesPassEveryPointAndCriticalsNeedTheFlag) {
  Define("skill 1\n damage 100 crit\n damage 10\n execution 0.1\n  apply\nskill 2\n damage 1\n execution 0.1\n  apply");
  hero[EPropertyType::Critical] = 10000;
  Cast(hero, 1, monster);
  // The flagged blow of 100 becomes 150, while the other stays at 10 although the caster's
  // critical chance is the same.
  EXPECT_EQ(monster.HpLost(), 160);

  Run(0.2);
  Record(hero, {PreCauseDamage, PostCauseDamage, AssignEffect});
  Record(monster, {PreReceiveDamage, PostReceiveDamage, ReceiveEffect});
  monster[EPropertyType::Miss] = 10001;
  Cast(hero, 2, monster);
  EXPECT_EQ(monster.HpLost(), 160);
  // The points fire in pairs, the causer's before the receiver's, even though the blow misses and
  // takes no hit points.
  EXPECT_THAT(passed, ElementsAre(PreCauseDamage, PreReceiveDamage, PostCauseDamage, PostReceiveDamage, AssignEffect,
                                  ReceiveEffect));

  Run(0.2);
  monster.bases.erase(EPropertyType::Miss);
  Cast(hero, 2, monster);
  EXPECT_EQ(monster.HpLost(), 161);
  EXPECT_THAT(log.Take().at(0).text, HasSubstr("CreateTor:TestFighterTarget:TestFighter"));
}

TEST_F(Casting, ABadFormulaIsLoggedAndAppliesNothing) {
  Define("skill 1\n damage 5*\n damage 7\n execution 1\n  apply");
  // Direct damage is added to a blow, which shows that the broken one is dropped whole: 7 plus 100
  // is 107, where a broken formula counted as 0 would bring another 100.
  hero[EPropertyType::DirectDamage] = 100;
  Cast(hero, 1, monster);
  EXPECT_EQ(monster.HpLost(), 107);
  EXPECT_EQ(log.Take().size(), 2u);
  // Reported at every blow, and the good one is still kept.
  Run(1.2);
  Cast(hero, 1, monster);
  EXPECT_EQ(monster.HpLost(), 214);
  EXPECT_EQ(log.Take().size(), 2u);
}

TEST_F(Casting, AFormulaFollowsTheCastersValueAndDrawsAtEveryHit) {
  Define(
      "skill 1\n damage {attack}*1.5\n execution 0.1\n  apply\n"
      "skill 2\n damage {attack}*rnd(1,900)\n execution 0.1\n  apply");
  const auto blow = [&](int32_t skill, int64_t attack) {
    hero[EPropertyType::Attack] = attack;
    monster.SetHp(TestFighter::kHpMax);
    Cast(hero, skill, monster);
    Run(0.2);
    return monster.HpLost();
  };
  // The attacks repeat, change and return, so a result kept from one attack and handed out for
  // another would show: 101 gives 152 between two 150s, and 3 gives 4.5, rounded up to 5.
  const std::pair<int64_t, int64_t> kept[] = {{100, 150}, {100, 150}, {101, 152}, {100, 150}, {3, 5}, {3, 5}};
  for (const auto& [attack, damage] : kept) EXPECT_EQ(blow(1, attack), damage) << attack;
  // Drawn anew at each blow, with the same attack as the one before.
  std::set<int64_t> drawn;
  // The set reaches four only if no two blows did the same damage. At attack 1 a blow stays within
  // 900, below the full hit points.
  for (int i = 0; i < 4; ++i) drawn.insert(blow(2, 1));
  EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(Casting, ListenersRunNewestFirstAndMayRemoveOthers) {
  std::string order;
  const ActionPointHandler removed{&hero, [&](CombatEntityBase&) { order += 'b'; }};
  hero.entity->ListenActionPoint(PreJumpTo, {&hero, [&](CombatEntityBase&) { order += 'a'; }});
  hero.entity->ListenActionPoint(PreJumpTo, removed);
  hero.entity->ListenActionPoint(PreJumpTo, {&hero, [&](CombatEntityBase&) {
                                               order += 'c';
                                               hero.entity->UnListenActionPoint(PreJumpTo, removed);
                                             }});
  hero.entity->TriggerActionPoint(PreJumpTo, *hero.entity);
  // The order would be c, b, a. c takes b out before its turn, so b is skipped and a still runs.
  EXPECT_EQ(order, "ca");
}

TEST_F(Casting, ARunGoesOnWithTheListenersItBeganWithThoughAnInnerOneChangesThem) {
  std::string order;
  bool nested = false;
  bool changed = false;
  const auto trigger = [&] { hero.entity->TriggerActionPoint(PreJumpTo, *hero.entity); };
  const ActionPointHandler first{&hero, [&](CombatEntityBase&) { order += 'a'; }};
  const ActionPointHandler added{&hero, [&](CombatEntityBase&) { order += 'd'; }};
  hero.entity->ListenActionPoint(PreJumpTo, first);
  hero.entity->ListenActionPoint(PreJumpTo, {&hero, [&](CombatEntityBase&) {
                                               order += 'b';
                                               if (std::exchange(changed, true)) return;
                                               hero.entity->UnListenActionPoint(PreJumpTo, first);
                                               hero.entity->ListenActionPoint(PreJumpTo, added);
                                             }});
  hero.entity->ListenActionPoint(PreJumpTo, {&hero, [&](CombatEntityBase&) {
                                               order += 'c';
                                               if (!std::exchange(nested, true)) trigger();
                                             }});
  // The inner run changes the list under both: neither calls the one removed nor the one added.
  trigger();
  // The outer run calls c, which starts the inner one: c again, then b, which swaps a for d. The
  // inner run ends there and the outer goes on with b alone, giving ccbb. The next run sees the
  // new list of b, c and d, newest first.
  EXPECT_EQ(order, "ccbb");
  order.clear();
  trigger();
  EXPECT_EQ(order, "dcb");
}

TEST_F(Casting, EachActionPointReachesOnlyItsOwnListeners) {
  // A bare entity, so that no listener of a fighter's own abilities hears the points.
  auto& holder = *hero.entity->AddChild<CombatEntityBase>();
  auto& points = *holder.AddComponent<ActionPointComponent>();
  std::vector<ActionPointType> all{None};
  // The points are single bits, so shifting visits them in turn. None has no bit and is put in by
  // hand above.
  for (auto bits = static_cast<uint32_t>(PreCauseDamage); bits < static_cast<uint32_t>(Max); bits <<= 1) {
    all.push_back(static_cast<ActionPointType>(bits));
  }
  for (const ActionPointType point : all) {
    for (int twice = 0; twice < 2; ++twice) {
      points.AddListener(point, {&holder, [this, point](CombatEntityBase&) { passed.push_back(point); }});
    }
  }
  for (const ActionPointType point : all) {
    passed.clear();
    points.TriggerActionPoint(point, holder);
    EXPECT_THAT(passed, ElementsAre(point, point)) << static_cast<int32_t>(point);
  }
  // A lone listener that leaves while it runs.
  ActionPointComponent& lone = *hero.entity->AddChild<CombatEntityBase>()->AddComponent<ActionPointComponent>();
  const std::string word = "gone";
  // The handler removes itself and then still reads word, its own captured copy. That works only
  // if the component keeps the running handler alive until it returns.
  const ActionPointHandler leaving{&holder, [&, word](CombatEntityBase&) {
                                     lone.RemoveListener(PreJumpTo, leaving);
                                     passed.assign(word.size(), PreJumpTo);
                                   }};
  lone.AddListener(PreJumpTo, leaving);
  lone.TriggerActionPoint(PreJumpTo, holder);
  lone.TriggerActionPoint(PreJumpTo, holder);
  EXPECT_EQ(passed.size(), 4u);
  EXPECT_EQ(points.GetActionPoint(Max), nullptr);
  EXPECT_THROW(points.AddListener(Max, {&holder, [](CombatEntityBase&) {}}), std::invalid_argument);
}

// A hit's actions take their memory from a stock, where those freed before them left it: one that takes the room of
// a freed one is as a new one, and what still watches the freed one finds it gone.
TEST_F(Casting, AnActionInTheRoomOfAFreedOneIsAsNew) {
  // The fields set here get values other than their defaults, so that a leftover cannot pass for a
  // fresh value in the checks below.
  DamageAction* first = hero.entity->DamageAbility->TryMakeAction();
  first->Target = monster.entity;
  first->DamageSource = DamageSource::Attack;
  first->DamageValue = 9;
  first->IsCritical = first->IsMiss = true;
  first->SetName("spent");
  const Handle<DamageAction> watcher = first;
  const int64_t firstId = first->Id();
  framework::Entity::Destroy(first);
  // The address check below depends on the room being handed back before the next action is made.
  FreeRetired();

  DamageAction* again = hero.entity->DamageAbility->TryMakeAction();
#if !__has_feature(address_sanitizer)
  // The sanitizer's heap, which builds with it keep in place of the arena, hands a freed room back only much later.
  ASSERT_EQ(again, first);
#endif
  // The address is in use again, so a watcher that compared addresses alone would take the new
  // action for the old one.
  EXPECT_FALSE(watcher);
  EXPECT_EQ(watcher.Peek(), nullptr);
  EXPECT_TRUE(Handle<DamageAction>(again));
  EXPECT_GT(again->Id(), firstId);
  EXPECT_EQ(hero.entity->GetIdChild(firstId), nullptr);
  EXPECT_EQ(hero.entity->GetIdChild(again->Id()), again);
  EXPECT_THAT(framework::EntityRegistry::Instance().Entities<DamageAction>(), ElementsAre(again));
  EXPECT_EQ(again->Name(), "");
  EXPECT_EQ(again->DamageSource, DamageSource::Skill);
  EXPECT_EQ(again->DamageValue, 0);
  EXPECT_FALSE(again->IsCritical || again->IsMiss || again->Target || again->SourceAssignAction);
  EXPECT_EQ(again->Creator, hero.entity.Get());

  // Many at once, beyond the first slab, each in a room of its own, and all of them as new.
  std::vector<DamageAction*> many{again};
  for (int i = 0; i < 100; ++i) many.push_back(hero.entity->DamageAbility->TryMakeAction());
  std::vector<const std::byte*> rooms;
  for (DamageAction* action : many) rooms.push_back(reinterpret_cast<const std::byte*>(action));
  std::ranges::sort(rooms);
  // The addresses are sorted, so it is enough that neighbours lie at least one action apart for no
  // two to overlap.
  for (size_t i = 1; i < rooms.size(); ++i)
    EXPECT_GE(static_cast<size_t>(rooms[i] - rooms[i - 1]), sizeof(DamageAction));
  for (DamageAction* action : many) framework::Entity::Destroy(action);
  FreeRetired();
  Strike(hero, monster, 7);
  EXPECT_EQ(monster.HpLost(), 7);
}

// An entity's points are passed until its teardown has taken its components, the hooks of the last of them included,
// and after that neither passed nor listened to.
TEST_F(Casting, AnEntityPassesItsPointsUntilItsComponentsAreGone) {
  struct Farewell : Component {
    void OnDestroy() override {
      auto* entity = GetEntity<CombatEntity>();
      entity->TriggerActionPoint(PreJumpTo, *entity);
    }
  };
  CombatEntity& entity = *hero.entity;
  entity.AddComponent<Farewell>();
  Record(hero, {PreJumpTo});
  framework::Entity::Destroy(&entity);
  EXPECT_THAT(passed, ElementsAre(PreJumpTo));
  // A None in passed would mean that this late listener was heard, and a second PreJumpTo that the
  // old one was.
  entity.ListenActionPoint(PreJumpTo, {&hero, [this](CombatEntityBase&) { passed.push_back(None); }});
  entity.TriggerActionPoint(PreJumpTo, entity);
  EXPECT_THAT(passed, ElementsAre(PreJumpTo));
}

TEST_F(Casting, TheNormalAttackStrikesAfterASecondUnlessBlocked) {
  Define("status 1\n block 100");
  const auto attack = [&] {
    AttackAction* action = hero.entity->AttackSpellAbility->TryMakeAction();
    action->Target = monster.entity;
    action->ApplyAttackAwait();
  };
  hero.SetHp(500);
  // Gives back a fifth of the damage: 100 dealt lifts the hero from 500 to 520.
  hero.entity->AttackAbility->AddComponent<DamageBloodSuckComponent>();
  Record(monster, {PreReceiveAttack, PostReceiveDamage, PostReceiveAttack});
  attack();
  Run(0.95);
  EXPECT_EQ(monster.HpLost(), 0);
  Run(0.5);
  EXPECT_EQ(monster.HpLost(), 100);
  EXPECT_EQ(hero.Hp(), 520);

  Buff(monster, 1);
  attack();
  Run(1.5);
  // The list covers both attacks. The blocked one passes the attack's two points, with no
  // PostReceiveDamage between them.
  EXPECT_THAT(passed,
              ElementsAre(PreReceiveAttack, PostReceiveDamage, PostReceiveAttack, PreReceiveAttack, PostReceiveAttack));
}

}  // namespace
}  // namespace emberwick::combat
