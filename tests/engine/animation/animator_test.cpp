/*
 * Plays a small rig written as text on a doll in a test world, and checks which state the animator
 * picks, which events it raises and where it moves the arm. The fixture gathers clip events and
 * state events in one list, so that their common order can be compared. The tests step the world
 * after setting parameters, and then read the state.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

// With skill set and skillType 1, both heavy and swing match, and heavy wins. Bow has no
// condition, so it waits for Play.
constexpr std::string_view kRig = R"(
parameters skill skillType
state idle always
  enter Rest first
state heavy when skill skillType=1 clip=swing
state swing when skill
  exit Swung done
state bow clip=swing
clip idle 2 loop
  event 0 Breath
clip swing 0.5
  Arm x linear 0 10
  event 1 Over
)";

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    RegisterAnimationComponents(world.Components());
    auto rig = std::make_shared<Rig>();
    rig->Read(Outline::Parse(kRig));
    // The rig must be among the assets before the template that names it is instantiated.
    world.Assets().Add<Rig>("Test", rig);
    animator = Template::FromText("Doll +Animator rig=Test\n  Arm pos=1,0,0")->Instantiate()->GetComponent<Animator>();
    animator->ClipEventRaised.Add({animator, [this](const std::string& name) { heard.push_back(name); }});
    animator->StateEventRaised.Add(
        {animator, [this](const StateEvent& event, const AnimatorStateInfo&) { heard.push_back(event.name); }});
  }

  Animator* animator;
  std::vector<std::string> heard;
};

TEST_F(AnimatorTest, ParametersChooseStatesAndEventsComeOncePerPass) {
  world.StepSeconds(2.5);
  animator->SetBool("skill", true);
  animator->SetBool("undeclared", true);
  world.StepSeconds(2);
  EXPECT_EQ(animator->CurrentState().name, "swing");
  animator->SetInteger("skillType", 1);
  world.StepFrames();
  EXPECT_EQ(animator->CurrentState().name, "heavy");
  // Idle loops every 2 s, so 2.5 s pass its start at 0 and at 2: two Breaths. Swing does not loop,
  // so 2 s bring one Over, and Swung follows when heavy takes its place.
  EXPECT_THAT(heard, testing::ElementsAre("Rest", "Breath", "Breath", "Over", "Swung"));
  EXPECT_EQ(animator->ClipLength("swing"), 0.5f);
  // The length is asked by clip name, and heavy is only a state.
  EXPECT_EQ(animator->ClipLength("heavy"), 0);
}

TEST_F(AnimatorTest, FloatValuesAreKeptByNameAndChooseNoState) {
  world.StepSeconds(0.5);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.f);
  animator->SetFloat("Speed", 2.5f);
  animator->SetFloat("MotionSpeed", 1);
  animator->SetFloat("Speed", 3.25f);
  world.StepFrames();
  EXPECT_EQ(animator->GetFloat("Speed"), 3.25f);
  EXPECT_EQ(animator->GetFloat("MotionSpeed"), 1.f);
  EXPECT_EQ(animator->CurrentState().name, "idle");
  EXPECT_GT(animator->CurrentState().normalizedTime, 0.f);
}

TEST_F(AnimatorTest, AFlagThatDropsAndRisesWithinAFrameSwingsAgain) {
  animator->SetBool("skill", true);
  world.StepSeconds(1);
  animator->SetBool("skill", false);
  animator->SetBool("skill", true);
  world.StepFrames();
  // After one second the 0.5 s swing has run out, so a time this low means that it began again.
  EXPECT_LT(animator->CurrentState().normalizedTime, 0.1f);
}

TEST_F(AnimatorTest, APlayedStateMovesNodesAtItsSpeedUntilAParameterChanges) {
  EXPECT_FALSE(animator->Play("dance"));
  EXPECT_TRUE(animator->Play("bow"));
  animator->SetSpeed(2);
  world.StepFrames(6);
  // At 60 frames a second, six frames at speed 2 play 0.2 s of the 0.5 s clip: 4 of the 10, on top
  // of the resting 1.
  EXPECT_NEAR(animator->GetNode()->Find("Arm")->LocalPosition().x, 5, 0.01);
  // The change ends the played state although it meets no condition by itself: skill is still
  // unset, so idle returns and the arm goes back to rest.
  animator->SetInteger("skillType", 1);
  world.StepFrames();
  EXPECT_EQ(animator->CurrentState().name, "idle");
  EXPECT_EQ(animator->GetNode()->Find("Arm")->LocalPosition().x, 1);
}

TEST(Rig, MistakesAreRefused) {
  // In turn: a state without a clip, a clip of no length, an undeclared parameter, an unknown
  // property, keys that go back in time, and a track without keys.
  for (const char* text : {"state idle", "clip a 0", "clip a 1\nstate a when nothing", "clip a 1\n  arm twist 0 1",
                           "clip a 1\n  arm x 0.5:1 0.2:0", "clip a 1\n  arm x"}) {
    EXPECT_THROW(Rig().Read(Outline::Parse(text)), ContentError) << text;
  }
}

}  // namespace
}  // namespace emberwick::engine
