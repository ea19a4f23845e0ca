#include "battle/level/out_of_sight.h"

#include "battle/level/drops/scene_drop_item.h"
#include "battle/level/level_test.h"
#include "engine/base/clock.h"

namespace emberwick::battle {
namespace {

class OutOfSightTest : public LevelTest {
 protected:
  static size_t DropsNear(const Vec3& point) {
    return std::ranges::count_if(engine::World::Current().FindAll<SceneDropItem>(), [&](const SceneDropItem* drop) {
      return Distance(Flat(drop->GetPos()), Flat(point)) < 1;
    });
  }
};

TEST_F(OutOfSightTest, WorkWaitsForLaterFramesAShareAtATimeAndCountsTheUpdatesItMissed) {
  StartFight();
  constexpr int kJobs = 100;
  std::vector<float> waited;
  Object owner;
  auto gone = std::make_unique<Object>();
  for (int i = 0; i < kJobs; ++i) out_of_sight::Later({&owner, [&](float seconds) { waited.push_back(seconds); }});
  bool ranForTheGone = false;
  out_of_sight::Later({gone.get(), [&](float) { ranForTheGone = true; }});
  gone.reset();
  EXPECT_TRUE(waited.empty()) << "nothing runs before the next frame";

  std::vector<size_t> ran;
  for (int frame = 0; frame < 4; ++frame) {
    run.Step(1);
    ran.push_back(waited.size());
  }
  EXPECT_THAT(ran, testing::ElementsAre(40, 80, kJobs, kJobs));
  // Queued after the updates of a frame, the first share misses none; each later one, the frames before it.
  const float frame = static_cast<float>(drive::GameRun::kFrameSeconds);
  EXPECT_FLOAT_EQ(waited.front(), 0);
  EXPECT_FLOAT_EQ(waited.at(40), frame);
  EXPECT_FLOAT_EQ(waited.back(), 2 * frame);
  EXPECT_FALSE(ranForTheGone);
}

TEST_F(OutOfSightTest, TheDropsOfAMonsterBeyondTheScreenComeAfterItsFallAndAreCollectedAlike) {
  StartFight();
  SceneMonster& near = Spawn(kGloomling, Leader().GetPos() + Vec3(2, 0, 0));
  SceneMonster& far = Spawn(kGloomling, kFarAway);
  run.Step(2);
  const Vec3 nearPlace = near.GetPos(), farPlace = far.GetPos();
  ASSERT_FALSE(out_of_sight::Hides(nearPlace));
  ASSERT_TRUE(out_of_sight::Hides(farPlace));

  Kill(near);
  Kill(far);
  EXPECT_GT(DropsNear(nearPlace), 0u) << "a drop in sight comes with the fall";
  EXPECT_EQ(DropsNear(farPlace), 0u);
  EXPECT_EQ(Fight().CurrentKillMonsterCount(), 2) << "the rules do not wait";
  run.Step(1);
  const size_t farDrops = DropsNear(farPlace);
  EXPECT_GT(farDrops, 0u);

  int collected = 0;
  framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::SceneDropItemCollect,
                                                      {this, [&](const SceneDropItemData&) { ++collected; }});
  const size_t lying = engine::World::Current().FindAll<SceneDropItem>().size();
  for (int frame = 0; frame < 1200 && collected < static_cast<int>(lying); ++frame) {
    const auto drops = engine::World::Current().FindAll<SceneDropItem>();
    if (!drops.empty()) Leader().SetPositionTick(drops.front()->GetNode()->Position());
    run.Step(1);
  }
  EXPECT_EQ(collected, static_cast<int>(lying));
}

}  // namespace
}  // namespace emberwick::battle
