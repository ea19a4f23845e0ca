#include "config/generated/monsters.h"
#include "battle/support/battle_test.h"
#include "battle/units/states/fsm_component.h"
#include "engine/behaviour/behaviour_tree.h"

namespace emberwick::battle {
namespace {

constexpr int32_t kGloomling = 2001;
constexpr int32_t kBramble = 3001;
constexpr int32_t kThief = 2201;

// The heroes stand still and hold their fire.
class MonstersTest : public BattleTest {
 protected:
  void SetUp() override {
    StartFight();
    Team().StopAttack();
  }

  static std::string Tree(std::string_view text) {
    engine::World::Current().Assets().Add<engine::BehaviourTreeAsset>(
        "test_tree", std::make_shared<engine::BehaviourTreeAsset>(engine::BehaviourTreeAsset{Outline::Parse(text)}));
    return "test_tree";
  }
  static void PlaceTeam(Vec3 position) {
    Team().SetPosition(position);
    Leader().SetPosition(position);
  }
};

TEST_F(MonstersTest, HitPointsAreClampedAndACorpseLiesForTwoSeconds) {
  SceneMonster& monster = Spawn(kGloomling, {0, 0, 10});
  const int64_t id = monster.Info()->UniqueId;
  int deaths = 0;
  monster.Event().AddEvent(ESceneObjectEvent::Dead, {&run, [&](SceneFighterObject*) { ++deaths; }});

  monster.SetHp(INT64_MAX);
  EXPECT_EQ(monster.GetHp(), monster.Info()->HPMax);
  monster.SetHp(-5);
  monster.SetHp(0);
  EXPECT_EQ(monster.GetHp(), 0);
  EXPECT_EQ(deaths, 1);

  run.StepSeconds(1.9);
  EXPECT_EQ(Monsters().GetMonster(id), &monster);
  run.StepSeconds(0.2);
  EXPECT_EQ(Monsters().GetMonster(id), nullptr);
  EXPECT_TRUE(Monsters().GetMonsterList().empty());
}

// The removal of each body asks ahead for the parts of those that died after it: whatever order the bodies are
// taken away in, and after the scene was emptied, each leaves two seconds after its own death and no sooner.
TEST_F(MonstersTest, BodiesLeaveTwoSecondsAfterTheirDeathsWhateverOrderTheyAreTakenAwayIn) {
  std::vector<SceneMonster*> monsters;
  for (int i = 0; i < 6; ++i) monsters.push_back(&Spawn(kGloomling, {i * 2.f, 0, 12}));
  const auto ids = [&] {
    std::vector<int64_t> left;
    for (const SceneMonster* monster : Monsters().GetMonsterList()) left.push_back(monster->Info()->UniqueId);
    return left;
  };
  std::vector<int64_t> id;
  for (const SceneMonster* monster : monsters) id.push_back(monster->Info()->UniqueId);

  for (const int i : {3, 0, 1, 4}) monsters[i]->SetHp(0);
  run.StepSeconds(0.5);
  // Taken away before its time, and from the middle of the line of bodies.
  Monsters().Del(id[1]);
  run.StepSeconds(0.5);
  monsters[5]->SetHp(0);
  run.StepSeconds(0.9);
  EXPECT_EQ(ids(), (std::vector{id[0], id[2], id[3], id[4], id[5]}));
  run.StepSeconds(0.2);
  EXPECT_EQ(ids(), (std::vector{id[2], id[5]}));
  run.StepSeconds(1);
  EXPECT_EQ(ids(), (std::vector{id[2]}));

  monsters[2]->SetHp(0);
  Monsters().DestroyObject();
  SceneMonster& late = Spawn(kGloomling, {0, 0, 12});
  late.SetHp(0);
  run.StepSeconds(1.9);
  EXPECT_EQ(ids(), (std::vector{late.Info()->UniqueId}));
  run.StepSeconds(0.2);
  EXPECT_TRUE(ids().empty());
}

// Removals leave gaps that the list closes before it is next read: whatever is removed, in whatever order, and
// whatever is made meanwhile, the list holds exactly those left, in the order they were made, and the monsters near a
// caster are only among them.
TEST_F(MonstersTest, TheListHoldsThoseLeftInTheirOrderWhateverIsRemovedMeanwhile) {
  std::vector<int64_t> id;
  for (int i = 0; i < 6; ++i) id.push_back(Spawn(kGloomling, {i * 0.5f, 0, 12}).Info()->UniqueId);
  const auto ids = [] {
    std::vector<int64_t> left;
    for (const SceneMonster* monster : Monsters().GetMonsterList()) left.push_back(monster->Info()->UniqueId);
    return left;
  };
  const auto near = [] {
    std::vector<int64_t> found;
    for (const SceneMonster* monster : Monsters().GetAttackMonster(Leader(), 100)) {
      found.push_back(monster->Info()->UniqueId);
    }
    return found;
  };

  Monsters().Del(id[4]);
  Monsters().Del(id[1]);
  Monsters().Del(id[5]);
  Monsters().Del(id[1]);
  EXPECT_EQ(near(), (std::vector{id[0], id[2], id[3]}));
  EXPECT_EQ(ids(), (std::vector{id[0], id[2], id[3]}));

  Monsters().Del(id[0]);
  id.push_back(Spawn(kGloomling, {0, 0, 14}).Info()->UniqueId);
  Monsters().Del(id[3]);
  EXPECT_EQ(ids(), (std::vector{id[2], id[6]}));
  EXPECT_EQ(Monsters().GetMonster(id[3]), nullptr);
  Monsters().Del(id[6]);
  Monsters().Del(id[2]);
  EXPECT_TRUE(ids().empty());
}

// The manager hears of a death before the handlers of the monster's Dead event, as the first of them: what the fall
// brings is listed when they hear of it. A monster that has been disposed of dies unheard by either.
TEST_F(MonstersTest, TheManagerHearsOfADeathBeforeTheMonstersHandlersAndNotAfterItsDisposal) {
  constexpr int32_t kOneMimic = 2;
  EditRow<config::TbMonsterBase>(kGloomling, [](auto& row) { row.DropMonster = {kOneMimic}; });
  SceneMonster& heard = Spawn(kGloomling, {0, 0, 10});
  SceneMonster& disposed = Spawn(kGloomling, {2, 0, 10});
  std::vector<size_t> listedWhenHeard;
  for (SceneMonster* monster : {&heard, &disposed}) {
    monster->Event().AddEvent(ESceneObjectEvent::Dead, {&run, [&](SceneFighterObject*) {
                                                          listedWhenHeard.push_back(Monsters().GetMonsterList().size());
                                                        }});
  }

  heard.SetHp(0);
  EXPECT_EQ(listedWhenHeard, std::vector<size_t>{3});
  Monsters().Del(disposed.Info()->UniqueId);
  disposed.SetHp(0);
  EXPECT_EQ(listedWhenHeard, std::vector<size_t>{3});
  EXPECT_EQ(Monsters().GetMonsterList().size(), 2u);
}

TEST_F(MonstersTest, ScalingRoundsDownAndKeepsSixtyFourBits) {
  config::CfgMonsterBase row = config::ConfigureManager::CfgTable().TbMonsterBase().Get(kGloomling);
  row.BaseHp = int64_t{1} << 33;
  row.BaseDefense = 14;
  SceneMonster& monster = *Monsters().CreateMonster(SceneMonsterData::FromRow(row, 0.5f, {0, 0, 15}));
  Monsters().SetLevelAttribute(1.5f);
  EXPECT_EQ(monster.GetAttributeValue(EPropertyType::Defence), 10);
  EXPECT_EQ(monster.GetAttributeValue(EPropertyType::HpMax), int64_t{3} << 31);
  EXPECT_EQ(monster.GetHp(), int64_t{1} << 32);
}

TEST_F(MonstersTest, PicksAmongTheHeroesInRangeByItsRule) {
  SceneFighterHeroUnit& near = Leader();
  SceneFighterHeroUnit& far = drive::AddHero(1002);
  near.SetPosition({0, 0, 3});
  far.SetPosition({0, 0, -7});
  far.SetHp(1);
  SceneMonster& monster = Spawn(kGloomling, kZero);
  const auto pick = [&](uint8_t rule, float range) {
    EditRow<config::TbMonsterBase>(kGloomling, [&](auto& row) {
      row.TargetType = rule;
      row.Warning = range;
    });
    return monster.FindAttackTarget() ? monster.AttackTarget.Get() : nullptr;
  };

  EXPECT_EQ(pick(1, 8), &near);
  EXPECT_EQ(pick(2, 8), &far);
  EXPECT_EQ(pick(3, 8), &far);
  EXPECT_EQ(pick(3, 6), &near);
  near.SetIsUnderAttack(false);
  EXPECT_EQ(pick(1, 6), nullptr);
  EXPECT_EQ(monster.AttackTarget, &near) << "a fruitless search keeps the old target";
}

// In the first fixed step after the death, as though each monster looked in a fixed step of its own: not in a frame
// without one, and a monster asleep not until it wakes.
TEST_F(MonstersTest, AMonsterLetsGoOfADeadTargetAtTheNextFixedStepOnceAwake) {
  struct FixedSteps final : engine::Component {
    int count = 0;
    void OnFixedStep() override { ++count; }
  };
  const FixedSteps& steps = *engine::Node::Create("steps")->AddComponent<FixedSteps>();
  EditRow<config::TbMonsterBase>(kGloomling, [](auto& row) { row.Warning = 8; });
  Leader().SetIsUnderAttack(false);
  SceneFighterHeroUnit& prey = drive::AddHero(1002);
  prey.SetPosition({0, 0, 2});
  SceneMonster& awake = Spawn(kGloomling, kZero);
  SceneMonster& asleep = Spawn(kGloomling, {1, 0, 0});
  run.Step();
  ASSERT_TRUE(awake.FindAttackTarget() && asleep.FindAttackTarget());
  ASSERT_EQ(awake.AttackTarget, &prey);
  asleep.SetActive(false);
  // Five fixed steps fall in six frames: the death comes just before the frame without one.
  for (int before = -1; before != steps.count;) {
    before = steps.count;
    run.Step();
  }
  run.Step(4);

  // Only the flag: a hero that dies leaves the team, and its handle with it.
  prey.SetIsDead(true);
  const int atDeath = steps.count;
  for (int frame = 0; frame < 3 && steps.count == atDeath; ++frame) {
    run.Step();
    EXPECT_EQ(awake.AttackTarget.Get() == nullptr, steps.count > atDeath) << frame;
  }
  EXPECT_FALSE(awake.AttackTarget);
  run.Step(6);
  EXPECT_EQ(asleep.AttackTarget, &prey) << "asleep, it does not look";
  asleep.SetActive(true);
  run.Step(2);
  EXPECT_FALSE(asleep.AttackTarget);
}

TEST_F(MonstersTest, AChaserComesFromAfarAndStrikesAgainAndAgain) {
  Spawn(kGloomling, {0, 0, 15}, "monster_chase");
  for (int blow = 0; blow < 3; ++blow) {
    const int64_t before = Leader().GetHp();
    ASSERT_TRUE(run.StepUntil([&] { return Leader().GetHp() < before; }, blow == 0 ? 10 : 3)) << blow;
  }
}

// A chaser may keep its path while the goal stays about where it was, but turns in the next frame once it has gone.
TEST_F(MonstersTest, AChaserTurnsAtOnceWhenTheTeamMovesAway) {
  const SceneMonster& chaser = Spawn(kGloomling, {0, 0, 15}, "monster_chase");
  run.StepSeconds(0.6);
  const Vec3 before = chaser.GetPos();
  ASSERT_LT(before.z, 14.5f);
  PlaceTeam({15, 0, before.z});
  run.Step(2);
  EXPECT_GT(glm::dot(chaser.GetNode()->Forward(), Vec3(1, 0, 0)), 0.9f);
  run.StepSeconds(0.2);
  EXPECT_GT(chaser.GetPos().x - before.x, 0.25f);
  EXPECT_NEAR(chaser.GetPos().z, before.z, 0.1f);
}

TEST_F(MonstersTest, AWarnedAttackHitsOnlyThoseWhoStayInItsArea) {
  for (const bool dodge : {false, true}) {
    PlaceTeam(kZero);
    SceneMonster& boss = Spawn(kBramble, {0, 0, 5}, "monster_chase");
    ASSERT_TRUE(run.StepUntil([&] { return boss.Fsm().IsIn(CharacterStateType::PRE_SKILL_STATE); }, 5));
    const int64_t before = Leader().GetHp();
    if (dodge) PlaceTeam({2.8f, 0, 0});
    run.StepSeconds(1.2);
    EXPECT_EQ(Leader().GetHp(), before);
    run.StepSeconds(0.8);
    EXPECT_EQ(Leader().GetHp() == before, dodge);
    Monsters().DestroyObject();
  }
}

TEST_F(MonstersTest, AGuardWalksOutAndHomeByTurns) {
  const Vec3 home{0, 0, 16};
  const SceneMonster& guard = Spawn(kGloomling, home, "monster_guard");
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(run.StepUntil([&] { return Distance(guard.GetPos(), home) > 2.5f; }, 6));
    EXPECT_TRUE(run.StepUntil([&] { return Distance(guard.GetPos(), home) < 0.4f; }, 4));
  }
}

TEST_F(MonstersTest, AMarcherThatMayNotAttackWalksPastTheTeam) {
  const Vec3 goal{2, 0, -6};
  SceneMonster& marcher = Spawn(kGloomling, {2, 0, 6}, "monster_seek");
  marcher.SetCanAttack(false);
  marcher.NaviPos(goal);
  const int64_t before = Leader().GetHp();
  EXPECT_TRUE(run.StepUntil([&] { return Distance(marcher.GetPos(), goal) < 0.6f; }, 8));
  EXPECT_EQ(Leader().GetHp(), before);
}

TEST_F(MonstersTest, FleesFromATargetAndFailsToWithoutOne) {
  const SceneMonster& thief = Spawn(kThief, {0, 0, 1.5f}, "monster_flee");
  const SceneMonster& aimless = Spawn(kThief, {8, 0, 0}, Tree("FleeAction"));
  run.StepSeconds(1.5);
  EXPECT_GT(Distance(thief.GetPos(), Leader().GetPos()), 4);
  EXPECT_LT(Distance(aimless.GetPos(), {8, 0, 0}), 0.2f);
}

TEST_F(MonstersTest, ATreeCanTestAnAttribute) {
  SceneMonster& monster = Spawn(kGloomling, {0, 0, 10}, Tree(R"(sequence
  HeroValuePropertyConditional ValueProperty=Hp EqualsType=LessThan TargetValue=100
  SeekAction TargetPos=0,0,16
)"));
  monster.SetHp(100);
  run.StepSeconds(1);
  EXPECT_NEAR(monster.GetPos().z, 10, 0.1);
  monster.SetHp(99);
  run.StepSeconds(1);
  EXPECT_GT(monster.GetPos().z, 11.5);
}

TEST_F(MonstersTest, ADyingMonsterReleasesItsGroupIntoTheQuadrantsInTurn) {
  config::CfgMonsterRandomGroup group;
  group.Id = 77;
  auto& picks = group.DropNumMust.emplace_back();
  picks.Time = 4;
  picks.Weight = 1;
  auto& entry = group.DropItemMust.emplace_back();
  entry.ItemId = 2002;
  entry.Weight = entry.DropNum = 1;
  config::ConfigureManager::CfgTable().Set(config::TbMonsterRandomGroup({group}));
  EditRow<config::TbMonsterBase>(kGloomling, [](auto& row) { row.DropMonster = {77}; });

  Spawn(kGloomling, {0, 0, 15}).SetHp(0);
  std::vector<std::pair<bool, bool>> quadrants;
  for (const SceneMonster* monster : Monsters().GetMonsterList()) {
    if (!monster->IsDead()) quadrants.emplace_back(monster->GetPos().x > 0, monster->GetPos().z > 15);
  }
  EXPECT_EQ(quadrants, (decltype(quadrants){{true, true}, {true, false}, {false, true}, {false, false}}));
}

TEST_F(MonstersTest, EveryKindWithASkillHurtsAHeroWhoStandsStill) {
  for (const auto& row : config::ConfigureManager::CfgTable().TbMonsterBase().DataList()) {
    if (row.BaseSkill == 0) continue;
    PlaceTeam(kZero);
    Leader().SetHp(INT64_MAX);
    const SceneMonster& monster = Spawn(row.Id, {0, 0, 4}, "monster_chase");
    bool hasHit = false;
    monster.GetCombatEntity()->ListenActionPoint(combat::ActionPointType::PostCauseDamage,
                                                 {&monster, [&](combat::CombatEntityBase&) { hasHit = true; }});
    EXPECT_TRUE(run.StepUntil([&] { return hasHit; }, 4)) << row.Id;
    Monsters().DestroyObject();
  }
}

}  // namespace
}  // namespace emberwick::battle
