/*
 * Runs tweens in a simulated world and checks what they leave behind: the position or scale of a
 * node, the letters that callbacks add to a shared string, and the number of tweens still active.
 * A test starts tweens on the fixture's node, steps the world by seconds or frames and then reads
 * the results. Steps add up, so an expectation depends on the steps before it in the same test.
 * Ease curves and punches are also checked alone, from a share of time and with no world.
 */
#include <cstring>

#include "engine/base/console.h"
#include "engine/scene/template.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

class TweenTest : public WorldTest {
 protected:
  Tween Move(float x, float seconds) { return TweenLocalMove(*node, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
  // The delegate has no owner to end with, so the fixture must outlive the tween. The letter is
  // copied because the argument is gone by the time of the call.
  Delegate<void()> Note(char letter) {
    return Delegate<void()>::Unowned([this, letter] { notes += letter; });
  }
  float XAfter(double seconds) {
    world.StepSeconds(seconds);
    return node->LocalPosition().x;
  }

  Node* node = Node::Create();
  std::string notes;
};

TEST(Ease, EveryCurveIsContinuousAndNamed) {
  // Counts from zero through InOutBounce, so a curve is covered as long as the values are
  // consecutive and none comes after that one.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [&](int i) { return Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000); };
      ASSERT_NEAR(at(step), at(step + 1), 0.03) << ease << " at " << step;
    }
  }
  EXPECT_NEAR(Eased(ParseValue<Ease>("out-back"), 0.58f), 1.1, 0.001);
  EXPECT_EQ(ParseValue<Ease>("in-out-bounce"), Ease::InOutBounce);
  EXPECT_THROW(ParseValue<Ease>("back"), ValueError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEndsOnTimeAndCallsBackOnce) {
  Move(30, 3).SetDelay(0.5).OnComplete(Note('a'));
  world.StepSeconds(0.25);
  node->SetLocalPosition({10, 0, 0});
  // Two seconds in, 1.5 of them after the delay: half of the tween's three seconds, so half way
  // from 10 to 30. Had the start been read before the delay, x would be 15.
  EXPECT_NEAR(XAfter(1.75), 20, 0.01);
  EXPECT_EQ(XAfter(1.5), 30);
  world.StepFrames(2);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(ActiveTweenCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrReturn) {
  Move(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('a'));
  EXPECT_NEAR(XAfter(1.25), 7.5, 0.01);
  EXPECT_EQ(XAfter(1), 0);
  Move(10, 1).SetLoops(kLoopForever).OnComplete(Note('b'));
  // Three full rounds and a quarter of the fourth, which starts from 0 again. An endless tween
  // does not complete, so b is not noted.
  EXPECT_NEAR(XAfter(3.25), 2.5, 0.01);
  EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, KilledDestroyedAndFailingTweensEndSilently) {
  Move(1, 1).OnComplete(Note('a'));
  TweenBetween(*node->AddComponent<Component>(), 0.f, 1.f, 1, [](float) {}).OnComplete(Note('b'));
  Sequence(*Node::Create()).Append(Move(2, 1).OnComplete(Note('c')));
  KillTweens(*node);

  Node* doomed = Node::Create();
  Tween orphan = TweenScale(*doomed, 2, 1).OnComplete(Note('d'));
  doomed->Destroy();
  console::Capture log;
  TweenBetween(*node, 0.f, 1.f, 1, [](float) { throw std::runtime_error("no"); }).OnComplete(Note('e'));

  EXPECT_EQ(XAfter(2), 0);
  // A handle kept after its node is gone must not bring the tween back.
  orphan.Restart();
  EXPECT_EQ(notes, "");
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(ActiveTweenCount(), 0u);
}

// Many like animations can move in one pass: it comes before every tween of the phase, frame after frame, and stops
// once its owner is gone.
TEST_F(TweenTest, APassMovesBeforeTheTweensOfEachPhaseUntilItsOwnerGoes) {
  Node* owner = Node::Create();
  AdvanceWithTweens({owner, [this] { notes += 'p'; }});
  Move(1, 0).OnComplete(Note('t'));
  world.StepFrames(1);
  EXPECT_EQ(notes, "pt");
  world.StepFrames(1);
  EXPECT_EQ(notes, "ptp");
  owner->Destroy();
  world.StepFrames(2);
  const std::string settled = notes;
  world.StepFrames(3);
  EXPECT_EQ(notes, settled);
}

TEST_F(TweenTest, ATweenOfNoLengthThatRenewsItselfTakesAFrameEachTime) {
  // A length that is not a number counts as none. The first note comes from the direct call below,
  // the other three from one completion in each frame; a renewed tween that ran in the frame of
  // its making would renew itself without end.
  std::function<void()> renew = [&] {
    notes += 'a';
    Move(1, NAN).OnComplete({node, renew});
  };
  renew();
  world.StepFrames(3);
  EXPECT_EQ(notes, "aaaa");
}

// Each tween notes its letter whenever it moves, so the notes of a frame tell the order in which the tweens moved.
TEST_F(TweenTest, ATweenPlayedAgainMovesInTheOrderOfMakingFromWhereverItIsWoken) {
  const struct {
    char waker;  // The tween that wakes the waiting one as it moves; none wakes it before the frame.
    const char* firstFrame;
  } cases[] = {{0, "eal"}, {'e', "eal"}, {'l', "el"}};
  for (const auto& [waker, firstFrame] : cases) {
    Tween again;
    bool armed = false;
    const auto noting = [&](char letter, float seconds) {
      return TweenProgress(*node, seconds, [&, letter] {
        return [&, letter](float) {
          notes += letter;
          if (letter == waker && std::exchange(armed, false)) again.PlayBackwards();
        };
      });
    };
    noting('e', 100);
    // Kept after its end so that it can be played again; it is at rest after the half second
    // below.
    again = noting('a', 0.1f).SetAutoKill(false);
    noting('l', 100);
    world.StepSeconds(0.5);
    ASSERT_FALSE(again.IsPlaying());

    notes.clear();
    if (waker) armed = true;
    if (!waker) again.PlayBackwards();
    world.StepFrames(1);
    // Woken by e, the tween still gets its turn in this frame, since it was made after e. Woken by
    // l, its turn has passed and it waits for the next frame.
    EXPECT_EQ(notes, firstFrame) << "woken by " << (waker ? waker : '-');
    notes.clear();
    world.StepFrames(1);
    EXPECT_EQ(notes, "eal") << "woken by " << (waker ? waker : '-');
    KillTweens(*node);
    EXPECT_EQ(ActiveTweenCount(), 0u);
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
  Clock::Main().SetTimeScale(0);
  Move(1, 1).OnComplete(Note('a'));
  TweenScale(*node, 2, 1).SetUnscaled().OnComplete(Note('b'));
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_EQ(notes, "b");
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderInEveryRound) {
  // A round lasts 2.5 seconds: the first move until 1, the pause until 1.5, the second move until
  // 2.5, with the scaling beside the first move. After 2 seconds x is half way from 10 to 20;
  // after 3 it is 5, so the second round began at 0 again.
  Sequence(*node)
      .Append(Move(10, 1).OnComplete(Note('a')))
      .AppendInterval(0.5)
      .Append(Move(20, 1))
      .Insert(0, TweenScale(*node, 2, 0.5).OnComplete(Note('b')))
      .AppendCallback(Note('c'))
      .SetLoops(2)
      .OnComplete(Note('d'));
  EXPECT_EQ(XAfter(1.25), 10);
  EXPECT_NEAR(XAfter(0.75), 15, 0.01);
  EXPECT_NEAR(XAfter(1), 5, 0.01);
  EXPECT_EQ(XAfter(3), 20);
  EXPECT_EQ(notes, "bacbacd");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndPathsAtTheirLastPoint) {
  TweenPunchScale(*node, Vec3(0.2f), 0.2f).SetEase(Ease::OutBack);
  TweenShakePosition(*node, Vec3(20), 1, 25);
  EXPECT_NE(XAfter(0.05), 0);
  EXPECT_GT(node->LocalScale().x, 1);
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_EQ(node->LocalScale(), kOne);

  // The doubled point makes a stretch of no length. Half way, x is near 5 and not at the doubled
  // point, so time is shared by distance and not evenly among the stretches.
  TweenLocalPath(*node, {kZero, {1, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
  EXPECT_NEAR(XAfter(0.5), 5, 0.5);
  EXPECT_EQ(XAfter(0.5), 10);
}

TEST_F(TweenTest, APunchSwingsOutAndBackAtEvenlyTimedTurnsThatFade) {
  node->SetLocalScale(Vec3(2));
  TweenPunchScale(*node, Vec3(0.4f), 0.8f, 10, 0.5f);
  // Eight turns a tenth of a second apart, out by the punch and back by half of it, each an eighth weaker than the
  // first; it slows into each turn.
  const std::pair<double, float> samples[] = {{0.05, 2.3f},     {0.1, 2.4f},   {0.2, 1.825f}, {0.3, 2.3f},
                                              {0.35, 1.98125f}, {0.4, 1.875f}, {0.7, 2.1f},   {0.8, 2}};
  double now = 0;
  // At 0.2 the swing back is 0.4 * 0.5 * 7/8 = 0.175, hence 1.825. At 0.05, half the time to the
  // first turn, three quarters of the way are done: 2 + 0.3.
  for (const auto& [time, scale] : samples) {
    world.StepSeconds(time - now);
    now = time;
    EXPECT_NEAR(node->LocalScale().y, scale, 1e-4) << time;
  }
}

// A punch worked out once shows, bit for bit, what the punch worked out at each moment does, at and between its turns,
// at its ends and beyond them.
TEST(PunchTest, AllAlikeShowWhatEachWorkedOutAtItsMomentShows) {
  struct Shape {
    Vec3 punch;
    float seconds;
    int vibrations;
    float elasticity;
  };
  const Shape shapes[] = {{Vec3(0.4f), 0.8f, 10, 1.f},
                          {Vec3(0.4f, -1.5f, 3), 0.8f, 10, 0.5f},
                          {Vec3(2), 0.05f, 10, 2.f},
                          {Vec3(0.2f), 1.3f, 7, 0.f}};
  for (const Shape& shape : shapes) {
    const Punch punch(shape.punch, shape.seconds, shape.vibrations, shape.elasticity);
    for (int step = -20; step <= 1020; ++step) {
      const float at = static_cast<float>(step) / 1000.f;
      const Vec3 each = PunchAt(shape.punch, shape.seconds, at, shape.vibrations, shape.elasticity);
      const Vec3 alike = punch.At(at);
      // Comparing bytes tells 0 from -0, which == would not.
      ASSERT_EQ(std::memcmp(&each, &alike, sizeof each), 0) << shape.seconds << " at " << at;
    }
  }
}

TEST_F(TweenTest, TheTweensOfATemplatePlayTogetherInBothDirections) {
  RegisterTweenComponents(world.Components());
  node = Template::FromText(
             "Bubble pos=5,0,0 scale=2 +ScaleTween from=0 seconds=1 autoplay=false \\\n"
             "  +MoveTween to=10,0,0 seconds=1 ease=linear autoplay=false")
             ->Instantiate();
  auto* animation = node->GetComponent<TweenAnimation>();
  animation->SetOnComplete(Note('a'));
  // Without autoplay a second moves nothing, yet the scale already shows its start value of 0.
  EXPECT_EQ(XAfter(1), 5);
  EXPECT_EQ(node->LocalScale(), kZero);

  animation->Restart();
  EXPECT_NEAR(XAfter(2), 15, 0.01);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  animation->PlayBackwards();
  EXPECT_NEAR(XAfter(0.5), 10, 0.01);
  EXPECT_NEAR(XAfter(1), 5, 0.01);
  EXPECT_EQ(node->LocalScale(), kZero);

  KillTweens(*node);
  // Killing ends the tweens but not the component, which must still be able to play both.
  animation->Restart();
  EXPECT_NEAR(XAfter(2), 15, 0.01);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  EXPECT_EQ(notes, "aa");
}

}  // namespace
}  // namespace emberwick::engine
