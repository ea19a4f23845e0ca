#include "battle/level/out_of_sight.h"

#include "battle/hud/heads/monster_head.h"
#include "battle/level/level_test.h"
#include "engine/base/random.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::battle {
namespace {

class OutOfSightTest : public LevelTest {
 protected:
  static MonsterHead& HeadOf(const SceneMonster& monster) {
    const auto heads = engine::World::Current().FindAll<MonsterHead>(true);
    return **std::ranges::find(heads, &monster, [](const MonsterHead* head) { return head->Owner(); });
  }
  // The damage numbers that hang under the monster's head.
  static size_t NumbersOver(const SceneMonster& monster) {
    const engine::Node* head = HeadOf(monster).GetNode();
    const auto hangsUnderHead = [head](const engine::RectTransform* rect) {
      if (rect->GetNode()->Name() != "DamageHp") return false;
      for (const engine::Node* node = rect->GetNode(); node; node = node->Parent()) {
        if (node == head) return true;
      }
      return false;
    };
    return std::ranges::count_if(engine::World::Current().FindAll<engine::RectTransform>(true), hangsUnderHead);
  }
};

TEST_F(OutOfSightTest, WorkWaitsForLaterFramesAShareAtATimeAndItsCountdownGoesOnMeanwhile) {
  StartFight();
  constexpr int kJobs = 100;
  constexpr float kWait = 0.1f;
  std::vector<float> left;
  Object owner;
  auto gone = std::make_unique<Object>();
  for (int i = 0; i < kJobs; ++i) out_of_sight::Later(kWait, {&owner, [&](float seconds) { left.push_back(seconds); }});
  bool ranForTheGone = false;
  out_of_sight::Later(0, {gone.get(), [&](float) { ranForTheGone = true; }});
  gone.reset();
  EXPECT_TRUE(left.empty()) << "nothing runs before the next frame";

  std::vector<size_t> ran;
  for (int frame = 0; frame < 4; ++frame) {
    run.Step(1);
    ran.push_back(left.size());
  }
  EXPECT_THAT(ran, testing::ElementsAre(40, 80, kJobs, kJobs));
  // Queued after the updates of a frame, the first share misses none; each later one, the frames before it.
  const float frame = static_cast<float>(drive::GameRun::kFrameSeconds);
  EXPECT_FLOAT_EQ(left.front(), kWait);
  EXPECT_FLOAT_EQ(left.at(40), kWait - frame);
  EXPECT_FLOAT_EQ(left.back(), kWait - 2 * frame);
  EXPECT_FALSE(ranForTheGone);
}

TEST_F(OutOfSightTest, ANumberOverAMonsterBeyondTheScreenRisesAFrameLaterAfterTheSameDraws) {
  StartFight();
  SceneMonster& near = Spawn(kGloomling, Leader().GetPos() + Vec3(2, 0, 0));
  SceneMonster& far = Spawn(kGloomling, kFarAway);
  run.Step(5);
  ASSERT_FALSE(out_of_sight::Hides(near.GetPos()));
  ASSERT_TRUE(out_of_sight::Hides(far.GetPos()));

  // What the game draws next is the same whether the number rises now or later.
  std::vector<float> nextDraws;
  for (SceneMonster* monster : {&near, &far}) {
    Random::Main().Seed(3);
    HeadOf(*monster).NormalDamage("12");
    nextDraws.push_back(Random::Main().Value());
  }
  EXPECT_EQ(nextDraws.at(0), nextDraws.at(1));
  EXPECT_EQ(NumbersOver(near), 1u);
  EXPECT_EQ(NumbersOver(far), 0u);
  run.Step(1);
  EXPECT_EQ(NumbersOver(far), 1u);
}

}  // namespace
}  // namespace emberwick::battle
