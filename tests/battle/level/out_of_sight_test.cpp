/*
 * Checks that work for things beyond the screen is put off to later frames without changing the
 * game's random draws. One test queues plain jobs and counts how many have run after each frame;
 * the other raises the same damage number over a monster in view and over one out of it, and
 * compares when they appear and what is drawn next.
 */
#include "battle/level/out_of_sight.h"

#include "battle/hud/heads/head_parts.h"
#include "battle/hud/heads/monster_head.h"
#include "battle/level/level_test.h"
#include "engine/base/random.h"

namespace emberwick::battle {
namespace {

class OutOfSightTest : public LevelTest {
 protected:
  static MonsterHead& HeadOf(const SceneMonster& monster) {
    const auto heads = engine::World::Current().FindAll<MonsterHead>(true);
    // Matched by the owner's address; the monster must already have its head.
    return **std::ranges::find(heads, &monster, [](const MonsterHead* head) { return head->Owner(); });
  }
  // The damage numbers in the air over the monster's head.
  static size_t NumbersOver(const SceneMonster& monster) {
    const FloatingNumbers* numbers = HeadOf(monster).Numbers();
    if (!numbers) return 0;
    return std::ranges::count(numbers->InFlight(), NumberKind::NormalDamage, &FloatingNumber::Kind);
  }
};

TEST_F(OutOfSightTest, WorkWaitsForLaterFramesAShareAtATimeAndNotForItsOwnerGone) {
  StartFight();
  constexpr int kJobs = 100;
  int done = 0;
  Object owner;
  auto gone = std::make_unique<Object>();
  for (int i = 0; i < kJobs; ++i) out_of_sight::Later({&owner, [&] { ++done; }});
  bool ranForTheGone = false;
  out_of_sight::Later({gone.get(), [&] { ranForTheGone = true; }});
  // The owner goes before the first frame, while its job is still queued, so the job has to be
  // dropped unrun.
  gone.reset();
  EXPECT_EQ(done, 0) << "nothing runs before the next frame";

  std::vector<int> ran;
  for (int frame = 0; frame < 4; ++frame) {
    run.Step(1);
    ran.push_back(done);
  }
  // At 40 jobs a frame, 100 jobs take three frames, 40 + 40 + 20, and the fourth adds nothing.
  EXPECT_THAT(ran, testing::ElementsAre(40, 80, kJobs, kJobs));
  EXPECT_FALSE(ranForTheGone);
}

TEST_F(OutOfSightTest, ANumberOverAMonsterBeyondTheScreenRisesAFrameLaterAfterTheSameDraws) {
  StartFight();
  SceneMonster& near = Spawn(kGloomling, Leader().GetPos() + Vec3(0, 0, 8));
  SceneMonster& far = Spawn(kGloomling, kFarAway);
  run.Step(5);
  ASSERT_FALSE(out_of_sight::Hides(near.GetPos()));
  ASSERT_TRUE(out_of_sight::Hides(far.GetPos()));

  // What the game draws next is the same whether the number rises now or later.
  const size_t nearBefore = NumbersOver(near), farBefore = NumbersOver(far);
  std::vector<float> nextDraws;
  for (SceneMonster* monster : {&near, &far}) {
    // With the same seed before either call, the next value tells how far the call moved the
    // generator. If the number over the far monster put off its draws too, the two values would
    // differ.
    Random::Main().Seed(3);
    HeadOf(*monster).NormalDamage("12");
    nextDraws.push_back(Random::Main().Value());
  }
  EXPECT_EQ(nextDraws.at(0), nextDraws.at(1));
  EXPECT_EQ(NumbersOver(near), nearBefore + 1);
  EXPECT_EQ(NumbersOver(far), farBefore);
  run.Step(1);
  EXPECT_EQ(NumbersOver(far), farBefore + 1);
}

}  // namespace
}  // namespace emberwick::battle
