/*
 * Tries single fighters outside a battle: buffs, attack and wind-up states, shoves, walking, move
 * speed, death, models and bullets. Most tests take a monster from Settled, give it one order,
 * step some frames and read its state, position or attributes. Buffs, models and behavior trees
 * may arrive some frames after they are asked for, so many tests give a second order in between
 * and check that the late arrival does not undo it. The last test drives a BuffManager and the
 * clock by hand, without a game.
 */
#include "battle/support/battle_test.h"
#include "battle/units/buffs/buff_manager.h"
#include "battle/units/buffs/bullet_amo.h"
#include "battle/units/model/model_component.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/motion/custom_nav_component.h"
#include "battle/units/states/attack_states.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "engine/animation/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/models/scene_actor_attach.h"

namespace emberwick::battle {
namespace {

using enum CharacterStateType;

constexpr int32_t kMonster = 2001;
// It does not stack, and has an effect.
constexpr int32_t kAttackBuff = 1010201;

// Plain fighters need no battle: they are tried out on the city's square.
class FighterTest : public BattleTest {
 protected:
  // Counts the effects of the whole game, so tests compare it with a reading taken beforehand and
  // not with a fixed number.
  static size_t EffectCount() { return framework::ParticleSystemManager::Instance().TrackedCount(); }
  static BehaviorComponent& BehaviorOf(SceneMonster& monster) { return *monster.GetComponent<BehaviorComponent>(); }
  // Gives a monster that has had two seconds to load, with the leader's search for targets off so
  // that he leaves it alone. Several tests count on its place at x -3, z -6.
  SceneMonster& Settled() {
    run.Step();
    Leader().AutoFindDisable();
    SceneMonster& monster = Spawn(kMonster, {-3, 0, -6});
    run.StepSeconds(2);
    return monster;
  }
};

TEST_F(FighterTest, ABuffGoesOnOnceAndCanBeCalledOffWhileItLoads) {
  SceneMonster& monster = Settled();
  const size_t effects = EffectCount();
  const auto attack = [&] { return *monster.GetAttributeValue(EPropertyType::Attack); };
  const int64_t plain = attack();

  monster.AddBuff(kAttackBuff);
  // Taken off in the frame it was put on, while it still loads: the load that finishes later must
  // not apply it.
  monster.RemoveBuff(kAttackBuff);
  run.Step(3);
  EXPECT_EQ(attack(), plain);

  // Two requests before the first has loaded must still end in one buff, seen by the single new
  // effect.
  monster.AddBuff(kAttackBuff);
  monster.AddBuff(kAttackBuff);
  run.Step(3);
  EXPECT_GT(attack(), plain);
  EXPECT_EQ(EffectCount(), effects + 1);

  // The buff is on and a further request is pending. One removal has to deal with both, or the
  // bonus would return a few frames later.
  monster.AddBuff(kAttackBuff);
  monster.RemoveBuff(kAttackBuff);
  run.Step(3);
  EXPECT_EQ(attack(), plain);
  EXPECT_EQ(EffectCount(), effects);

  run.AllowError("AddBuff Error:5");
  monster.AddBuff(5);
  run.Step();
  EXPECT_THAT(run.Errors(), testing::SizeIs(1));
}

TEST_F(FighterTest, AnAttackLastsItsLengthOverTheAttackSpeed) {
  SceneMonster& monster = Settled();
  // The length is bracketed by 0.05 seconds on each side: for 0.5 the attack must still run at
  // 0.45 and be over at 0.55.
  for (const auto& [attackSpeed, seconds] : {std::pair{0, 0.5}, {150, 0.25}}) {
    monster.GetAttribute<IntAttribute>(EPropertyType::AttackSpeed)->SetBase(attackSpeed);
    monster.Fsm().FSMNextState<MainCharacterAttackState>();
    // Asking for idle in the middle of the attack must not cut it short.
    BehaviorOf(monster).Idle();
    run.StepSeconds(seconds - 0.05);
    EXPECT_TRUE(monster.Fsm().IsIn(SKILL_STATE));
    run.StepSeconds(0.1);
    EXPECT_TRUE(monster.Fsm().IsIn(IDLE_STATE));
  }
}

TEST_F(FighterTest, AWindUpThatCastsNothingEndsAndNoMarkerIsLeftBehind) {
  SceneMonster& monster = Settled();
  const size_t effects = EffectCount();
  // Carries a cast time, a range and a marker effect but no skill, so the wind-up has to find its
  // own way back to idle.
  combat::SkillConfigObject skill;
  skill.SkillCastTime = 400;
  skill.SkillCastRange = 5;
  skill.SkillCastEffect = "fx_warning_area";

  monster.Fsm().FSMNextState<MainCharacterPreAttackState>(skill, &Leader());
  run.StepSeconds(0.3);
  // An order to move does not break the wind-up: a frame later, still short of its 400
  // milliseconds, state and marker are both there.
  monster.Move();
  run.Step();
  EXPECT_TRUE(monster.Fsm().IsIn(PRE_SKILL_STATE));
  EXPECT_EQ(EffectCount(), effects + 1);
  run.StepSeconds(0.2);
  EXPECT_TRUE(monster.Fsm().IsIn(IDLE_STATE));
  EXPECT_EQ(EffectCount(), effects);

  monster.Fsm().FSMNextState<MainCharacterPreAttackState>(skill, &Leader());
  run.Step(2);
  // Deleting the unit during the wind-up skips the state's normal end. The marker must be gone at
  // once, as no frame is stepped before the count.
  Monsters().Del(monster.Info()->UniqueId);
  EXPECT_EQ(EffectCount(), effects);
}

TEST_F(FighterTest, AShoveStopsAtTheEdgeOfTheGround) {
  SceneMonster& monster = Settled();
  // The point given lies 20 units further back, but the monster gets no more than 3 to 6 of them,
  // because the ground ends there.
  monster.KnockBack({-3, 0, -26});
  run.StepSeconds(0.4);
  EXPECT_TRUE(monster.Fsm().IsIn(PUSH_MOVE_STATE));
  EXPECT_THAT(monster.GetPos().z, testing::AllOf(testing::Lt(-9), testing::Gt(-12)));
  run.StepSeconds(0.2);
  EXPECT_TRUE(monster.Fsm().IsIn(IDLE_STATE));
}

TEST_F(FighterTest, AWalkEndsAtItsGoalAtAnySpeedAndAFailedOneEndsAtOnce) {
  SceneMonster& monster = Settled();
  BehaviorComponent& behavior = BehaviorOf(monster);
  EXPECT_EQ(behavior.Nav().SetDestination(monster.GetPos() + Vec3(0.1f, 0, 0)), ENavAgentErrorCode::IsArrived);
  // A goal off the ground is refused, and the refusal must leave the agent arrived and not
  // walking, or its owner would wait for a walk that has not begun.
  EXPECT_EQ(behavior.Nav().SetDestination({9000, 0, 0}), ENavAgentErrorCode::TargetPosInvalid);
  EXPECT_TRUE(behavior.Nav().HasArrived());
  EXPECT_FALSE(behavior.IsNavigation());

  // A whole unit in each frame.
  monster.GetAttribute<FloatAttribute>(EPropertyType::MoveSpeed)->SetBase(60);
  ASSERT_TRUE(behavior.MoveTo({2.5f, 0, -6}));
  run.Step(2);
  EXPECT_TRUE(monster.Fsm().IsIn(MOVE_STATE));
  // The goal is about 5.5 units off, so ten frames at a unit each are more than enough. One
  // frame's step is longer than the tolerance below, so the walk has to stop on the goal and not
  // step past it.
  run.Step(8);
  EXPECT_NEAR(monster.GetPos().x, 2.5f, 0.2f);
  EXPECT_TRUE(monster.Fsm().IsIn(IDLE_STATE));
}

// The speed is kept between frames, so each way of changing either of its two attributes must show at once.
TEST_F(FighterTest, TheMoveSpeedFollowsEveryChangeOfItsAttributes) {
  SceneMonster& monster = Settled();
  auto& speed = *monster.GetAttribute<FloatAttribute>(EPropertyType::MoveSpeed);
  auto& factor = *monster.GetAttribute<FloatAttribute>(EPropertyType::MoveSpeedAdd);
  speed.SetBase(4);
  factor.SetBase(1);
  // The speed is the product of the two attributes: 4 * 1 here, then 4 * 1.5 = 6.
  EXPECT_FLOAT_EQ(monster.GetMoveSpeed(), 4);
  factor.SetBase(1.5f);
  EXPECT_FLOAT_EQ(monster.GetMoveSpeed(), 6);
  const auto haste = monster.AddModifier(EPropertyType::MoveSpeed, ModifierType::Add, 2);
  // The modifier joins the speed before the factor applies: (4 + 2) * 1.5 = 9. Its handle is kept
  // because the removal needs that very object.
  EXPECT_FLOAT_EQ(monster.GetMoveSpeed(), 9);
  monster.RemoveModifier(EPropertyType::MoveSpeed, ModifierType::Add, haste);
  EXPECT_FLOAT_EQ(monster.GetMoveSpeed(), 6);
  monster.AddAttributeBase(EPropertyType::MoveSpeedAdd, 0.5);
  // The factor's base is now 1.5 + 0.5, so 4 * 2 = 8.
  EXPECT_FLOAT_EQ(monster.GetMoveSpeed(), 8);
}

// A monster that is asked again and again for the way to a goal that moves walks on along the path it has while the
// goal has moved too little to turn it by more than a few degrees, or by more than a short step when it is near.
TEST_F(FighterTest, AChaserPlansAgainOnlyWhenItsGoalHasMovedEnoughToMatter) {
  SceneMonster& monster = Settled();
  CustomNavComponent& nav = BehaviorOf(monster).Nav();
  const Vec3 start = monster.GetPos();
  // At 9 units a shift of 0.5 turns the way by about 3 degrees and one of 1.5 by about 9. At 1.5
  // units even 0.2 turns it by more than 7 degrees, yet the old path stays, since so near the
  // length of the shift decides.
  struct Case {
    float away, shift;
    bool plansAgain;
  } cases[] = {{9, 0.5f, false}, {9, 1.5f, true}, {1.5f, 0.2f, false}, {1.5f, 0.4f, true}};
  for (const auto& [away, shift, plansAgain] : cases) {
    const Vec3 goal = start + Vec3(away, 0, 0);
    ASSERT_EQ(nav.SetDestination(goal), ENavAgentErrorCode::Success) << away;
    ASSERT_EQ(nav.SetDestination(goal + Vec3(0, 0, shift)), ENavAgentErrorCode::Success) << away;
    // Both calls report success, so the end of the path is what tells a new plan from the old one.
    EXPECT_EQ(nav.GetNavPath().back().z, plansAgain ? goal.z + shift : goal.z) << away << " " << shift;
    // Drops the path, so that the next case is not compared with this one's goal.
    nav.Stop();
  }
}

TEST_F(FighterTest, NeitherALateTreeNorAStunRaisesTheDead) {
  SceneMonster& monster = Spawn(kMonster, {-3, 0, -6}, "monster_chase");
  // Dies in the frame it was spawned, with its tree still to come. The stun and the shove then ask
  // for other states, and neither they nor the tree may take it out of death.
  monster.Dead();
  monster.ForbidMove(true);
  monster.KnockBack(kZero);
  run.Step(5);
  EXPECT_TRUE(monster.Fsm().IsIn(DEAD_STATE));
  EXPECT_FALSE(BehaviorOf(monster).BehaviorTree()->IsPlaying());
}

// The first death takes a state made with the unit, a later one a new state: each lies dead with its flag up.
TEST_F(FighterTest, EveryDeathLiesDeadWithItsFlagUp) {
  SceneMonster& monster = Settled();
  const auto* animator = monster.Model().ModelObject()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  for (int death = 0; death < 2; ++death) {
    monster.Dead();
    run.Step(2);
    EXPECT_TRUE(monster.Fsm().IsIn(DEAD_STATE)) << death;
    EXPECT_TRUE(animator->GetBool("dead")) << death;
    monster.ReAlive();
    // Back to idle before the next round; the flag has to fall here, or the second death could not
    // be seen to raise it.
    monster.Fsm().FSMNextState<MainCharacterIdleState>();
    run.Step(2);
    EXPECT_TRUE(monster.Fsm().IsIn(IDLE_STATE)) << death;
    EXPECT_FALSE(animator->GetBool("dead")) << death;
  }
}

// A state's flag is found once for each rig: a chest's rig has its "dead" elsewhere than a biped's, and each body
// that falls raises its own.
TEST_F(FighterTest, EachRigRaisesItsOwnFlag) {
  SceneMonster& biped = Settled();
  SceneMonster& chest = Spawn(kMonster, {3, 0, -6});
  run.StepSeconds(2);
  // Loads at once, so the animator read below is that of the chest rig.
  chest.Model().LoadModelNow("chest");
  std::vector<const engine::Animator*> animators;
  for (SceneMonster* monster : {&biped, &chest}) {
    animators.push_back(monster->Model().ModelObject()->GetComponent<engine::Animator>());
    ASSERT_NE(animators.back(), nullptr);
  }
  // Guards the test itself: if both rigs kept the flag in the same place, a place remembered from
  // the wrong rig would go unnoticed.
  ASSERT_NE(animators[0]->GetRig()->FindParameter("dead"), animators[1]->GetRig()->FindParameter("dead"));
  for (SceneMonster* monster : {&biped, &chest}) monster->Dead();
  run.Step(2);
  for (const engine::Animator* animator : animators) EXPECT_TRUE(animator->GetBool("dead"));
  EXPECT_FALSE(animators[1]->GetBool("idle"));
}

TEST_F(FighterTest, TheLastModelAskedForIsTheOnlyOne) {
  SceneMonster& monster = Settled();
  monster.Model().LoadModel("hero_bram");
  // Asked for while the first model may still be loading; that one must not be attached when it
  // arrives.
  monster.Model().LoadModel("hero_wren");
  run.Step(3);
  EXPECT_EQ(monster.GetNode()->Find("hero_bram"), nullptr);
  ASSERT_NE(monster.Model().ModelObject(), nullptr);
  EXPECT_EQ(monster.Model().ModelObject()->Name(), "hero_wren");

  monster.Model().LoadModel("hero_bram");
  monster.Model().LoadModel("");
  run.Step(3);
  EXPECT_EQ(monster.Model().ModelObject(), nullptr);
  // Without a model there is no node to ask, and the position falls back to kZero.
  EXPECT_EQ(monster.GetAttachPoint(EAttachPointType::HurtPoint), kZero);
}

TEST_F(FighterTest, AFlashAndTheAttachPointsFollowTheModelAndItsNodes) {
  SceneMonster& monster = Settled();
  ModelComponent& model = monster.Model();
  const auto flashes = [](const engine::MeshRenderer* mesh) { return mesh->CurrentFlash().a > 0; };
  for (const char* name : {"hero_bram", "hero_wren"}) {
    run.StepSeconds(1);
    model.LoadModelNow(name);
    engine::Node* root = model.ModelObject();
    ASSERT_NE(root, nullptr);
    auto* mesh = root->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(mesh, nullptr) << name;
    model.Flash();
    EXPECT_TRUE(flashes(mesh)) << name;
    const auto* attach = root->GetComponent<framework::SceneActorAttach>();
    ASSERT_NE(attach, nullptr) << name;
    // Starts at -1, below the first kind, so that a value out of range gets the same answer from
    // the model as from the attach component.
    for (int kind = -1; kind <= static_cast<int>(EAttachPointType::RightHand); ++kind) {
      EXPECT_EQ(model.GetAttachPointTransform(static_cast<EAttachPointType>(kind)), attach->GetAttachPoint(kind))
          << name << " " << kind;
    }
    engine::Node* hurt = model.GetAttachPointTransform(EAttachPointType::HurtPoint);
    // The point must differ from the root, or the fallback to the root checked below would prove
    // nothing.
    ASSERT_NE(hurt, root) << name;
    EXPECT_TRUE(hurt->IsWithin(root)) << name;

    // A point that dies gives way to the model itself, and a renderer that goes to the next one down.
    hurt->Destroy();
    EXPECT_EQ(model.GetAttachPointTransform(EAttachPointType::HurtPoint), root) << name;
    mesh->DestroyComponent();
    // The new renderer sits on a child node, so the model has to search again and not hold on to
    // the one that is gone.
    auto* below = engine::Node::Create("Below", root)->AddComponent<engine::MeshRenderer>();
    model.Flash();
    EXPECT_TRUE(flashes(below)) << name;
  }
}

TEST_F(FighterTest, ABulletFollowsItsTargetAndEndsThere) {
  SceneMonster& monster = Settled();
  // The handle turns false once the component is destroyed, which is how the end of the flight is
  // seen.
  const Handle<BulletAmo> bullet = engine::Node::Create()->AddComponent<BulletAmo>();
  bullet->MoveSpeed = 10;
  bullet->InitShoot(&Leader(), &monster);
  run.StepSeconds(0.3);
  // The target jumps away in mid-flight. The bullet must still be under way 0.5 seconds later and
  // gone after another 0.5.
  monster.SetPosition({6, 0, -6});
  run.StepSeconds(0.5);
  EXPECT_TRUE(bullet);
  run.StepSeconds(0.5);
  EXPECT_FALSE(bullet);
}

TEST(TimedBuffTest, MakesUpItsTicksEndsOnTimeAndIsPooled) {
  struct Counter : Buff {
    void OnFrequencyTick() override { ++ticks; }
    int ticks = 0;
  };
  const console::Capture quiet;
  Clock::Main().StartStepping(0);
  BuffManager buffs;
  auto buff = std::make_unique<Counter>();
  // Stays valid after the buff has ended, because the manager pools the object and does not
  // destroy it.
  const Counter& counter = *buff;
  buff->Duration = 0.6f;
  buff->FrequencyTime = 0.125f;
  buffs.AddBuff(std::move(buff));
  buffs.AddBuff(7);

  // Each round moves the clock by 0.32, more than two ticks of 0.125, and the update has to catch
  // up: 2 at 0.32 and 5 at 0.64. The second round also passes the duration of 0.6, which leaves
  // just the other buff.
  for (const auto& [ticks, left] : {std::pair{2, 2u}, {5, 1u}}) {
    Clock::Main().Step(0.32);
    Clock::Main().BeginFrame();
    buffs.Update();
    EXPECT_EQ(counter.ticks, ticks);
    EXPECT_EQ(buffs.Count(), left);
  }
  // Comes out of the pool: the very object that ended above. A type that is not in the pool gives
  // null.
  EXPECT_EQ(buffs.GetBuff<Buff>().get(), &counter);
  EXPECT_EQ(buffs.GetBuff<HpModifier>(), nullptr);
  buffs.RemoveBuff(0);
  EXPECT_EQ(buffs.Count(), 0u);
}

}  // namespace
}  // namespace emberwick::battle
