/*
 * Checks repeating tasks, coroutine waits and the client's clock by stepping frames of chosen
 * length. Callbacks add letters to order, so a comparison shows both which of them ran and in what
 * sequence. Tasks and waits are bound to an owner object and must fall silent once it is
 * destroyed, even when that happens inside their own callback.
 */
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Waiter : Object {
  GameTask<> Wait(int64_t time, std::function<void()> then, TimerService::OptionalToken token = {}) {
    co_await TimerComponent::Instance().WaitAsync(time, token);
    // Counted before the callback, which may destroy this Waiter; no member may be touched after
    // then().
    ++resumed;
    then();
  }
  int resumed = 0;
};

class TimeTest : public FrameworkTest {
 protected:
  Delegate<> Count() {
    return {&owner, [this] { ++calls; }};
  }
  std::function<void()> Note(char letter) {
    return [this, letter] { order += letter; };
  }

  // Refers to a singleton, so it must not be used once TearDownSingletons has run.
  TimeTaskManager& tasks = TimeTaskManager::Instance();
  Waiter owner;
  int calls = 0;
  std::string order;
};

TEST_F(TimeTest, ATaskMakesExactlyItsCalls) {
  const struct {
    const char* what;
    float time, interval, frame;
    int frames, calls;
    bool finished;
  } cases[] = {
      {"a long frame is made up", 10, 1, 3.5f, 1, 3, false},
      {"a one-shot in a frame of several periods", 2, 2, 7, 1, 1, true},
      {"two minutes of short frames", 120, 1, 1 / 60.f, 7300, 120, true},
      {"an interval that floats cannot hold", 1, 0.1f, 0.25f, 5, 10, true},
      {"every frame for ever", 0, 0, 0.5f, 9, 9, false},
      {"every second for ever", 0, 1, 0.5f, 9, 4, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    calls = 0;
    int overs = 0;
    TimeTask task(Count(), one.time, one.interval, {&owner, [&] { ++overs; }});
    // Update returns true once the task is over, which ends the loop early; a finished task is not
    // updated again.
    for (int i = 0; i < one.frames && !task.Update(one.frame);) ++i;
    EXPECT_EQ(calls, one.calls);
    EXPECT_EQ(overs, one.finished);
  }
}

TEST_F(TimeTest, RemovalTakesEffectAtOnceAndAdditionInTheNextFrame) {
  Handle<TimeTask> self, later;
  self = tasks.AddTask({&owner,
                        [&] {
                          order += 's';
                          tasks.RemoveTask(self);
                          tasks.RemoveTask(later);
                          tasks.AddTask(Count(), 0);
                        }},
                       0.2f, 0.05f, {&owner, Note('o')});
  later = tasks.AddTask({&owner, Note('l')}, 0);
  Frames(1, 0.3);
  // The frame of 0.3 seconds spans all four periods of the first task, but removing itself stops
  // it after one call and without its closing 'o'. The second task is removed before its turn
  // comes.
  EXPECT_EQ(order, "s");
  EXPECT_EQ(calls, 0);
  Frames();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(self);
  tasks.RemoveTask(self);
}

// A task made ahead neither runs its time nor calls until it is listed, and then keeps to the order of listing; one
// removed before it is listed never calls.
TEST_F(TimeTest, ATaskMadeAheadRunsFromItsListingOnInTheOrderOfListing) {
  std::unique_ptr<TimeTask> ahead = TimeTaskManager::MakeTask({&owner, Note('a')}, 0.5f);
  std::unique_ptr<TimeTask> removed = TimeTaskManager::MakeTask({&owner, Note('r')}, 0.1f);
  const Handle<TimeTask> removedHandle = removed.get();
  // These 0.9 seconds would be enough for both tasks if their time ran before they were listed.
  Frames(3, 0.3);
  tasks.AddTask({&owner, Note('b')}, 0.5f);
  tasks.ListTask(std::move(ahead));
  tasks.RemoveTask(removedHandle);
  tasks.ListTask(std::move(removed));
  tasks.ListTask(nullptr);
  Frames(1, 0.3);
  EXPECT_EQ(order, "");
  Frames(1, 0.3);
  // At 0.3 seconds neither task is due, at 0.6 both are. The one made first was listed last, so it
  // comes second.
  EXPECT_EQ(order, "ba");
  Frames(2, 0.3);
  EXPECT_EQ(order, "ba");
  EXPECT_EQ(tasks.TaskCount(), 0u);
}

TEST_F(TimeTest, AFailingTaskIsLoggedAndGoesOn) {
  tasks.AddTask({&owner, [] { throw std::runtime_error("boom"); }}, 0);
  Frames(2);
  // One message for each frame: the first is checked by its beginning, the second by its end.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("m_fun run error, eventName is "), testing::EndsWith("ex is boom")));
}

TEST_F(TimeTest, TasksEndWithTheirOwnerEvenFromInside) {
  auto before = std::make_unique<Waiter>();
  auto inside = std::make_unique<Waiter>();
  tasks.AddTask({before.get(), Note('b')}, 0);
  tasks.AddTask({inside.get(),
                 [&] {
                   order += 'i';
                   inside.reset();
                 }},
                0, 0.1f);
  before.reset();
  Frames(2, 0.3);
  // Three calls of the second task are due in the first frame, but it destroys its owner in the
  // first of them.
  EXPECT_EQ(order, "i");
  EXPECT_EQ(tasks.TaskCount(), 0u);
}

TEST_F(TimeTest, WaitsEndByDueTimeThenByStartAndNeverInTheFrameThatStartedThem) {
  owner.Wait(300, Note('b'));
  owner.Wait(300, [&] { owner.Wait(1, Note('d')); });
  owner.Wait(300, Note('c'));
  owner.Wait(250, Note('a'));
  owner.Wait(0, Note('0'));
  Frames(1, 0.2);
  EXPECT_EQ(order, "0");
  Frames(1, 0.2);
  // The second frame reaches 400 milliseconds: 'a' was due at 250, then 'b' and 'c' at 300 in the
  // order they started. The wait begun between those two is left for the next frame, however short
  // it is.
  EXPECT_EQ(order, "0abc");
  Frames();
  EXPECT_EQ(order, "0abcd");
}

TEST_F(TimeTest, ACancelledWaitCompletesOnceAndNormally) {
  const CancellationToken token;
  owner.Wait(100, Note('a'), token);
  token.Cancel();
  // Cancel resumes the wait before it returns, with no frame in between.
  EXPECT_EQ(order, "a");
  owner.Wait(100, Note('b'), token);
  Frames(20);
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(TimerComponent::Instance().TimerCount(), 0u);
}

TEST_F(TimeTest, AWaitIsDroppedWithItsOwnerOrWithTheTimer) {
  auto doomed = std::make_unique<Waiter>();
  // Both waits are due in the same frame. The first destroys their owner, so the second must be
  // dropped while the timer is still working through that frame.
  doomed->Wait(10, [&] { doomed.reset(); });
  doomed->Wait(10, Note('x'), CancellationToken());
  Frames();
  owner.Wait(10, Note('y'), CancellationToken());
  TearDownSingletons();
  Frames();
  EXPECT_EQ(order, "");
}

TEST_F(TimeTest, TheClientsTimeHasAZoneOfItsOwn) {
  ClientTimeInfo& client = ClientTimeInfo::Instance();
  client.SetTimeZone(8);
  EXPECT_EQ(client.ToDateTime(5) - TimeInfo::Instance().ToDateTime(5), std::chrono::hours(8));
  // The zone shifts calendar times only: ToDateTime adds the 8 hours, Transition takes them off
  // again, and ClientNow is unaffected.
  EXPECT_EQ(client.Transition(client.ToDateTime(5)), 5);
  EXPECT_EQ(TimeHelper::ClientNow(), kStartMilliseconds);
}

}  // namespace
}  // namespace emberwick::framework
