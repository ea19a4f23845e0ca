/*
 * Fights one large seeded battle twice and holds the second run against the first, so that state
 * left over from a battle shows as a difference. Fight enlists the fighters, lets them act frame
 * by frame on random draws, tears the battle down and returns what the blow listeners wrote.
 * Counts, taken before and after, shows whether the teardown gave back the entities, components,
 * tasks, timers, tweens and nodes. The runs can only match if the draws come in the same order
 * from the same seed.
 */
#include "combat/actions/attack_action.h"
#include "combat/actions/damage_action.h"
#include "combat/support/combat_test.h"
#include "engine/tween/tween.h"
#include "framework/core/entity/entity_registry.h"
#include "framework/core/time/time_task.h"
#include "framework/core/time/timer_component.h"

namespace emberwick::combat {
namespace {

// Every effect, trigger, condition and flight kind, wired so that blows set off further blows on both sides.
constexpr std::string_view kSkills = R"(
skill 11 cooldown=500
  damage {attack} crit falloff=20,30
  add-status 1 $share=0.2 chance=7000
  execution 0.4
    animation
    sound swing at=0.1
    particles spark
    item SelectedDirection at=0.1 box=3,2,4 center=0,1,2
skill 21 cooldown=700
  damage {attack}*rnd(1,2) crit
  add-status 2
  execution 0.3
    item ForwardFly at=0.1 sphere=0.5 speed=12 distance=14 hits=3
    item TargetFly sphere=0.3 speed=5 effect=1
skill 31 cooldown=900
  damage {attack}*0.7
  add-status 3
  remove-status 1
  clear-statuses
  execution 0.5
    item TargetFly sphere=0.3 speed=9 follow-up=Blast
    follow-up Blast at=0.4
skill 41
  damage 60 cooldown=0.2
  add-status 4
  execution 0.6
    item PathFly sphere=0.6 speed=8 for=1.5
      point 0 out=2,3,0
      point 6,0,2 in=-1,2,0 type=smooth
      point 9,0,0
    item SelectedDirectionPathFly sphere=0.6 speed=8 for=1
      point 4,0,0
    item TargetDirectionPosition at=0.2 for=0.5 sphere=1.5
skill 51 cooldown=1500 affects=AllHero
  cure {hpmax}*0.05
  add-status 5
  push-skill 61
  execution 0.3
    apply at=0.1
skill 61
  damage 250
  execution 0.2
    apply
skill 71 passive
  child 7
execution Blast 0.3
  item SelectedPosition at=0.1 sphere=2

status 0 duration=600
status 1 duration=3000 every=500
  damage {attack}*$share
  damage 3 instant
  child 0
status 2 duration=500 stacks
  forbid move attack
  knock-back
status 3 duration=2000 every=700 stacks
  modify Defence Add -15
  modify Attack PercentAdd -500
  modify Hp AddBase -20
  modify Hit AddBase 1
status 4 duration=2000
  damage 15 on=PostCauseDamage if=TargetState
  damage 25 on=PreCauseDamage chance=2000
  damage 40 on=PreReceiveDamage chance=2000
status 5 duration=300
  invincible
  block 50
status 7 duration=0
  cure 30 when=HPLower value=200 cooldown=1
  add-status 5 when=HPPctLower value=3000 cooldown=4 if=!TargetState
  cure 20 when=InTimeNoDamage value=0.5
  damage 5 when=IntervalTime value=1
  cure 100 when=UnitDead chance=3000
  damage 30 when=CastSkill value=6
  push-skill 61 on=PostSpell chance=1000
)";

// The skills a fighter draws from at random. 61 is left out because Act casts it only after a
// push, and 71 because it is passive.
constexpr int32_t kActiveSkills[] = {11, 21, 31, 41, 51};
constexpr int kFighters = 100;
constexpr int kFrames = 420;

struct Outcome {
  bool operator==(const Outcome&) const = default;

  // Frame, attacker and damage of every blow.
  std::vector<std::tuple<int, int, int64_t>> blows;
  size_t survivors = 0;
};

class Brawl : public CombatTest {
 protected:
  Brawl() { Define(kSkills); }

  Outcome Fight(uint64_t seed) {
    // Seeding comes before Enlist, which already draws the fighters' properties. The outcome is
    // emptied because the listeners append to it.
    Random::Main().Seed(seed);
    m_outcome = {};
    for (int number = 0; number < kFighters; ++number) Enlist(number);
    for (m_frame = 0; m_frame < kFrames && !m_fighters.empty(); ++m_frame) {
      for (const Handle<TestFighter>& fighter : m_fighters) {
        // A handle turns null when its fighter is destroyed, which may happen in the middle of
        // this loop. The list is trimmed only after the frame, so the iteration stays valid.
        if (fighter) Act(*fighter);
      }
      world.StepFrames();
      std::erase(m_fighters, nullptr);
    }
    // Counted before the list is emptied below. The last trim left no null handles, which the
    // teardown loop relies on when it dereferences them.
    m_outcome.survivors = m_fighters.size();

    // The battle ends with casts, items and statuses in flight.
    EXPECT_GT(ItemCount(), 0u);
    for (const Handle<TestFighter>& fighter : std::exchange(m_fighters, {})) fighter->GetNode()->Destroy();
    Run(2);
    return m_outcome;
  }

  std::vector<size_t> Counts() {
    const auto& entities = framework::EntityRegistry::Instance();
    return {entities.EntityCount(),
            entities.ComponentCount(),
            framework::TimeTaskManager::Instance().TaskCount(),
            framework::TimerComponent::Instance().TimerCount(),
            engine::ActiveTweenCount(),
            world.NodeCount()};
  }

 private:
  static int Roll(size_t count) { return Random::Main().Range(0, static_cast<int>(count)); }

  // Lays the fighters on a ten by ten grid, 3 apart: number 37 stands at x 9, z 21. As there are
  // ten kinds, the last digit also picks the kind, here the Npc at index 7.
  void Enlist(int number) {
    using enum FighterKind;
    constexpr FighterKind kKinds[] = {Hero, Monster, Hero, Monster, Hero, Monster, Tower, Npc, Chest, Other};
    TestFighter& fighter = Spawn(kKinds[number % std::size(kKinds)], Vec3(number / 10 * 3, 0, number % 10 * 3));
    fighter[EPropertyType::Defence] = Roll(30);
    fighter[EPropertyType::Miss] = Roll(2000);
    fighter[EPropertyType::Critical] = Roll(5000);
    fighter[EPropertyType::AttackSpeed] = Roll(100);
    for (const int32_t skill : kActiveSkills) Teach(fighter, skill);
    Teach(fighter, 71);
    // The number is captured by value, but the frame is read when the blow lands. The cast to a
    // reference throws if the point passes anything but a DamageAction.
    const auto record = [this, number](CombatEntityBase& action) {
      m_outcome.blows.emplace_back(m_frame, number, dynamic_cast<DamageAction&>(action).DamageValue);
    };
    fighter.entity->ListenActionPoint(ActionPointType::PostCauseDamage, {&fighter, record});
    m_fighters.emplace_back(&fighter);
  }

  // Some draws are skipped: a fighter that cannot attack makes no Roll(30), and a pushed skill
  // needs no draw for its id. Adding, dropping or reordering a draw shifts those after it and so
  // changes the rest of the battle.
  void Act(TestFighter& fighter) {
    TestFighter* target = m_fighters[Roll(m_fighters.size())].Get();
    if (!target) return;
    if (fighter.canMove) fighter.MoveTo(MoveTowards(fighter.entity->Position(), target->entity->Position(), 0.05f));
    if (!fighter.canAttack || Roll(30) != 0) return;

    // One chance in 30 to act in a frame, and one in 8 of those is a normal attack, so about one
    // frame in 240.
    if (Roll(8) == 0) {
      AttackAction* attack = fighter.entity->AttackSpellAbility->TryMakeAction();
      attack->Target = target->entity;
      attack->ApplyAttackAwait();
      return;
    }
    // Takes and clears the whole pushed list, so several pushes lead to one cast of 61. Enlist
    // does not teach 61, so the lookup below has to allow for null.
    const bool isPushed = !std::exchange(fighter.pushedSkills, {}).empty();
    SkillAbility* skill = fighter.entity->GetSkill(isPushed ? 61 : kActiveSkills[Roll(std::size(kActiveSkills))]);
    if (!skill || skill->IsCoolDown()) return;
    SpellComponent& spells = fighter.entity->Spells();
    if (skill->SkillAffectTargetType() == SkillAffectTargetType::AllHero) {
      spells.SpellWithTargets(*skill, {fighter.entity.Get(), target->entity.Get()});
    } else if (Roll(4) == 0) {
      spells.SpellWithPoint(*skill, target->entity->Position());
    } else {
      spells.Spell(*skill, *target->entity);
    }
  }

  std::vector<Handle<TestFighter>> m_fighters;
  Outcome m_outcome;
  int m_frame = 0;
};

TEST_F(Brawl, IsTheSameTwiceAndLeavesNothingBehind) {
  const std::vector<size_t> before = Counts();
  const Outcome first = Fight(7);
  EXPECT_EQ(Counts(), before);
  // These bounds keep the comparison below from passing on a battle in which little happened: more
  // than 2000 blows, and fewer than 50 of the 100 fighters left.
  EXPECT_GT(first.blows.size(), 2000u);
  EXPECT_LT(first.survivors, kFighters / 2u);
  RecordProperty("blows", static_cast<int>(first.blows.size()));
  RecordProperty("survivors", static_cast<int>(first.survivors));

  EXPECT_TRUE(Fight(7) == first);
  EXPECT_EQ(Counts(), before);
}

}  // namespace
}  // namespace emberwick::combat
