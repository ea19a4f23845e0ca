/*
 * Launches ability items from skill text and checks where they go, whom they hit and when they
 * end. Launch writes a skill with one item and casts it from the hero at the origin at the monster
 * ten units along x. Run then moves the clock, and the tests read hits back as lost hit points.
 * The cases that don't launch anything check how a touch plan counts 64-byte lines and which kinds
 * of fighter may touch each other.
 */
#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "combat/items/ability_item.h"
#include "combat/items/target_filter.h"
#include "combat/support/combat_test.h"
#include "engine/physics/collider.h"
#include "framework/core/entity/entity_registry.h"

namespace emberwick::combat {
namespace {

using enum FighterKind;
using testing::ElementsAre;

class Items : public CombatTest {
 protected:
  // Takes a new id each time, so the first launch of a test is skill 1 and can be cast again by
  // that number. The item text may hold further lines, such as path points, if they are indented
  // deeper than the item.
  void Launch(const std::string& item, const std::string& effect = "damage 100") {
    Define(fmt::format("skill {}\n {}\n execution 0.1\n  item {}", ++skillId, effect, item));
    Cast(hero, skillId, monster);
  }
  // Needs a live item, so read it before the item's life runs out.
  static Vec3 ItemPosition() { return framework::EntityRegistry::Instance().Entities<AbilityItem>().at(0)->Position(); }

  int32_t skillId = 0;
  TestFighter& hero = Spawn(Hero);
  TestFighter& monster = Spawn(Monster, {10, 0, 0});
};

TEST_F(Items, StartMoveAndEndByTheirMoveType) {
  const struct {
    // The first path stays at its start. In the second, point 2,0,1 ends at x=2, z=-1 for a caster
    // facing +x; that path is about 2.24 long, so at speed 20 it is done well before the half
    // second.
    const char* item;
    Vec3 start;
    Vec3 afterHalfASecond;
    double life;
  } cases[] = {
      {"SelectedPosition harmless for=0.7", {10, 0, 0}, {10, 0, 0}, 0.7},
      {"SelectedDirection harmless for=0.7", {0, 0, 0}, {0, 0, 0}, 0.7},
      {"TargetDirectionPosition harmless distance=4 for=0.7", {4, 0, 0}, {4, 0, 0}, 0.7},
      {"ForwardFly harmless speed=10", {0, 1, 0}, {5, 1, 0}, 3},
      {"TargetFly harmless speed=10", {0, 0, 0}, {5, 0, 0}, 1},
      {"PathFly harmless speed=20 for=0.7", {0, 1, 0}, {0, 1, 0}, 0.7},
      {"PathFly harmless speed=20 for=0.7\n   point 0\n   point 2,0,1", {0, 1, 0}, {2, 1, -1}, 0.7},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.item);
    // The lives in the table are plain seconds and have to hold under a changed attack speed too.
    hero[EPropertyType::AttackSpeed] = 150;
    Launch(test.item);
    // No time has passed yet, so the item must exist as soon as the cast returns.
    EXPECT_LT(Distance(ItemPosition(), test.start), 0.01f);
    Run(0.5);
    EXPECT_LT(Distance(ItemPosition(), test.afterHalfASecond), 0.01f);
    // Stops 0.05 s short of the end, and the next run goes 0.05 s past it. For a life of 0.7 the
    // checks fall at 0.65 and 0.75.
    Run(test.life - 0.55);
    EXPECT_EQ(ItemCount(), 1u);
    Run(0.1);
    EXPECT_EQ(ItemCount(), 0u);
    // The item's scene node must go along with its entity.
    EXPECT_EQ(world.Find("AbilityItemProxy"), nullptr);
  }
  EXPECT_EQ(monster.HpLost(), 0);
}

TEST_F(Items, APiercingShotWeakensAndStopsAtItsLimit) {
  std::vector<TestFighter*> line;
  for (const FighterKind kind : {Monster, Hero, Monster, Monster, Monster, Monster}) {
    // The size is read before the push, so the fighters stand at x = 2, 3.2, 4.4 and so on up to
    // 8.
    line.push_back(&Spawn(kind, {2 + 1.2f * static_cast<float>(line.size()), 0, 0}));
  }
  Launch("ForwardFly sphere=0.2 speed=10 hits=4", "damage 100 falloff=20,50");
  Run(1.2);
  std::vector<int64_t> lost;
  for (const TestFighter* fighter : line) lost.push_back(fighter->HpLost());
  // Each hit takes 20 off the damage, down to a floor of 50: 100, 80, 60, then 50 rather than 40.
  // The hero in second place is passed through and uses up none of the four hits, so the last
  // monster is spared.
  EXPECT_THAT(lost, ElementsAre(100, 0, 80, 60, 50, 0));
  EXPECT_EQ(ItemCount(), 0u);
}

TEST_F(Items, ABoxTurnsWithItsCasterAndHitsEachUnitOnce) {
  TestFighter& ahead = Spawn(Monster, {2, 0, 0});
  TestFighter& beside = Spawn(Monster, {0, 0, 2});
  // The center lies two units along the box's own z. The caster faces +x, so that becomes x=2,
  // where `ahead` stands; an unturned box would reach `beside` instead. `ahead` stays inside for
  // the whole second and must still lose only 100.
  Launch("SelectedDirection box=1,2,2 center=0,1,2 for=1");
  Run(1.1);
  EXPECT_EQ(ahead.HpLost(), 100);
  EXPECT_EQ(beside.HpLost(), 0);
}

TEST_F(Items, AHomingItemHitsOnlyItsTargetAtAnySpeed) {
  TestFighter& inTheWay = Spawn(Monster, {5, 0, 0});
  Launch("TargetFly sphere=0.3 speed=10");
  Run(0.6);
  // By now the item is near x=6, beyond the monster in the way. The new place is about 4.5 units
  // off, which leaves ample time in the next second.
  monster.MoveTo({8, 0, 4});
  Run(1);
  EXPECT_EQ(monster.HpLost(), 100);
  EXPECT_EQ(inTheWay.HpLost(), 0);

  // Covers the nine units or so to the target in under 0.002 s, so the item must not fly past a
  // target it reaches within a step.
  Launch("TargetFly sphere=0.1 speed=5000", "damage 1");
  Run(0.2);
  EXPECT_EQ(monster.HpLost(), 101);
  EXPECT_EQ(ItemCount(), 0u);
}

TEST_F(Items, AHomingItemThatCannotHitEnds) {
  monster.isInvincible = true;
  Launch("TargetFly sphere=0.3 speed=10");
  Run(1.1);
  EXPECT_EQ(ItemCount(), 0u) << "refused on arrival";

  Cast(hero, 1, monster);
  // Dropping to zero destroys the monster's node while the item is in flight, so `monster` must
  // not be used after this.
  monster.SetHp(0);
  Run(0.2);
  EXPECT_EQ(ItemCount(), 0u) << "target gone";

  hero.entity->Spells().SpellWithPoint(*hero.entity->GetSkill(1), kForward);
  EXPECT_EQ(ItemCount(), 0u) << "no target";
}

TEST_F(Items, AHitCanStartAnExecutionWhereTheItemIs) {
  Define("execution Blast 0.2\n item SelectedPosition sphere=3");
  // Stands 2.5 from the monster: out of reach of the shot's 0.3 sphere, but inside the 3 of the
  // blast.
  TestFighter& bystander = Spawn(Monster, {10, 0, 2.5f});
  Launch("TargetFly sphere=0.3 speed=20 follow-up=Blast");
  Run(1);
  // The shot alone accounts for this 100; the blast that follows must not hit the monster again.
  EXPECT_EQ(monster.HpLost(), 100);
  EXPECT_EQ(bystander.HpLost(), 100);
}

// An item finds the fighter that the touched node holds at the time: one that came to a node it found bare, and one
// that took the place of another on the same node.
TEST_F(Items, AnItemHitsWhateverFighterTheTouchedNodeHoldsNow) {
  constexpr Vec3 kBeside{10, 0, 1};
  engine::Node* node = engine::Node::Create("Fighter");
  node->AddComponent<engine::CapsuleCollider>()->SetCenter(kUp);
  node->SetPosition(kBeside);
  const auto blast = [&] {
    // Reaches the node one unit from the monster on every blast, so only what the node holds
    // decides whether it is hit.
    Launch("SelectedPosition sphere=3 for=0.1");
    Run(0.3);
  };
  const auto join = [&] {
    TestFighter& fighter = *node->AddComponent<TestFighter>();
    fighter.kind = Monster;
    fighter.MoveTo(kBeside);
    return &fighter;
  };

  blast();
  EXPECT_EQ(monster.HpLost(), 100);
  TestFighter* first = join();
  blast();
  EXPECT_EQ(first->HpLost(), 100);
  first->DestroyComponent();
  // Lets the removal of the first fighter take effect before another joins the same node.
  Run(0.1);
  TestFighter* second = join();
  blast();
  EXPECT_EQ(second->HpLost(), 100);
  EXPECT_EQ(monster.HpLost(), 300);
}

// Crowds that come and go, each larger than the table of known fighters is at first and more than fill it together,
// are each hit once a member by a blow.
TEST_F(Items, ABlowOnCrowdsThatComeAndGoHitsEachMemberOnce) {
  for (int wave = 0; wave < 3; ++wave) {
    std::vector<TestFighter*> crowd;
    for (int i = 0; i < 300; ++i) {
      crowd.push_back(
          &Spawn(Monster, {10 + 0.05f * static_cast<float>(i % 20), 0, 0.05f * static_cast<float>(i / 20)}));
    }
    Launch("SelectedPosition sphere=3 for=0.1");
    Run(0.3);
    std::vector<int64_t> lost;
    for (const TestFighter* fighter : crowd) lost.push_back(fighter->HpLost());
    EXPECT_EQ(std::ranges::count(lost, 100), 300) << "wave " << wave;
    for (TestFighter* fighter : crowd) fighter->GetNode()->Destroy();
    Run(0.1);
  }
  EXPECT_EQ(monster.HpLost(), 300);
}

// A plan holds each line that the bytes given to it touch, once, and no more lines than it has room for.
TEST(TouchPlanTest, HoldsEachLineOfTheBytesUpToItsRoom) {
  // Aligned so that offset 0 begins a line; the expected counts depend on it.
  alignas(64) static std::array<std::byte, 64 * 64> memory{};
  const struct {
    // Two bytes from 63 straddle a border and touch 2 lines; 128 bytes from 10 end at 137 and
    // touch 3. The whole array has 64 lines, but the plan stops at its room.
    size_t start, size, lines;
  } cases[] = {{0, 1, 1}, {0, 64, 1}, {63, 2, 2}, {10, 128, 3}, {0, memory.size(), TouchPlan::kRoom}};
  for (const auto& [start, size, lines] : cases) {
    TouchPlan plan;
    plan.AddBytes(memory.data() + start, size);
    EXPECT_EQ(plan.LineCount(), lines) << start << "+" << size;
  }
  TouchPlan plan;
  plan.AddBytes(memory.data(), 64);
  plan.Add(memory.data() + 64);
  EXPECT_EQ(plan.LineCount(), 2u);
}

TEST_F(Items, TouchByTheKindsOfBothSides) {
  using enum SkillAffectTargetType;
  const struct {
    FighterKind caster;
    SkillAffectTargetType affects;
    std::string_view touched;  // Itself, then a hero, monster, NPC, tower, chest and anything else.
  } cases[] = {
      {Hero, EnemyTeam, "..x...x"},    {Hero, SelfTeam, "xxx...x"}, {Hero, Self, "x......"},
      {Monster, EnemyTeam, ".x.x..."}, {Monster, Self, "......."},  {Tower, EnemyTeam, "..x...."},
      {Other, EnemyTeam, "xxxx..x"},
  };
  for (const auto& test : cases) {
    const TestFighter& caster = Spawn(test.caster);
    // The caster is tested against itself first, then against one new fighter of each kind, in the
    // order of the columns.
    std::string touched(1, CanTouch(&caster, test.affects, caster) ? 'x' : '.');
    for (const FighterKind kind : {Hero, Monster, Npc, Tower, Chest, Other}) {
      touched += CanTouch(&caster, test.affects, Spawn(kind)) ? 'x' : '.';
    }
    EXPECT_EQ(touched, test.touched);
  }
}

}  // namespace
}  // namespace emberwick::combat
