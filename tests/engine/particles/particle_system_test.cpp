/*
 * Builds particle systems from template text, steps the test world's clock, and judges them by
 * whether they are still alive and by the corners they draw, four to a particle.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  ParticleSystemTest() { RegisterParticleComponents(world.Components()); }

  static ParticleSystem& Make(const std::string& fields) {
    return *Template::FromText("Sparks +ParticleSystem " + fields)->Instantiate()->GetComponent<ParticleSystem>();
  }
  static std::vector<Batch2D::Vertex> Corners(ParticleSystem& system) {
    Batch2D batch;
    system.Draw(batch, *Node::Create()->AddComponent<Camera>());
    return batch.Vertices();
  }
};

TEST_F(ParticleSystemTest, RunsToItsEndUndrawnAndPlaysAgain) {
  ParticleSystem& system = Make("count=5 delay=0.5 life=0.2,0.5");
  // The delay of 0.5 plus the longest life of 0.5.
  EXPECT_EQ(system.Duration(), 1);
  system.SetPlaybackSpeed(2);
  // The 3 paused seconds must not count. After that, 0.45 s at double speed makes 0.9 of the 1
  // second, and 0.1 s more makes 1.1.
  system.Pause();
  world.StepSeconds(3);
  system.Play();
  world.StepSeconds(0.45);
  EXPECT_TRUE(system.IsAlive());
  world.StepSeconds(0.1);
  EXPECT_FALSE(system.IsAlive());
  system.Play();
  // At 0.6 s into the second play, each particle is 0.1 s old, under the shortest life of 0.2.
  world.StepSeconds(0.3);
  EXPECT_EQ(Corners(system).size(), 5 * 4);
}

TEST_F(ParticleSystemTest, AStoppedLoopLetsItsParticlesLiveOut) {
  ParticleSystem& system = Make("loop count=10 over=1 life=2");
  // Ten a second, living 2 seconds each, keep 20 alive.
  world.StepSeconds(5.05);
  EXPECT_EQ(Corners(system).size(), 20 * 4);
  system.Stop();
  world.StepSeconds(1);
  EXPECT_EQ(Corners(system).size(), 10 * 4);
  world.StepSeconds(1);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ATrailStaysWhereItWasLaid) {
  // Size 0 puts all four corners on the particle's own position.
  ParticleSystem& system = Make("trail loop count=2 over=1 life=5 size=0");
  world.StepSeconds(0.25);
  system.GetNode()->SetPosition({7, 0, 0});
  world.StepSeconds(0.5);
  EXPECT_EQ(Corners(system).front().position, kZero);
  EXPECT_EQ(Corners(system).back().position, Vec3(7, 0, 0));
}

TEST_F(ParticleSystemTest, AParentsScaleCountsOnlyWhenAskedFor) {
  // Half the size is 1; the node's scale makes it 3, and the parent's makes it 9 if inherited.
  for (const auto& [fields, reach] : {std::pair("size=2", 3.f), std::pair("size=2 inheritScale", 9.f)}) {
    ParticleSystem& system = Make(fields);
    system.GetNode()->SetParent(Node::Create());
    system.GetNode()->SetLocalScale(Vec3(3));
    system.GetNode()->Parent()->SetLocalScale(Vec3(3));
    EXPECT_FLOAT_EQ(Corners(system).back().position.x, reach);
  }
}

}  // namespace
}  // namespace emberwick::engine
