/*
 * Checks the lifetime of singletons, log filtering, the state machine, object reuse, queued
 * actions and worker threads. Several tests let callbacks append letters to a string and compare
 * the whole of it, so that one expectation covers which calls ran, how often and in what order.
 */
#include <future>

#include "framework/core/fsm_machine.h"
#include "framework/core/log/klog.h"
#include "framework/core/pool/class_pool.h"
#include "framework/core/threading/action_list.h"
#include "framework/core/threading/thread_worker.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using console::Channel;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using CoreServicesTest = FrameworkTest;

std::string departures;

template <char kName>
struct Manager : Singleton<Manager<kName>> {
  ~Manager() override { departures += kName; }
  void OnInit() override { ++inits; }
  int inits = 0;
};

TEST_F(CoreServicesTest, SingletonsAreFreshAfterDisposeAndGoYoungestFirst) {
  Manager<'a'>& first = Manager<'a'>::Instance();
  Manager<'b'>::Instance();
  first.Init();
  first.Dispose();
  // The disposed object is still readable here; it goes with FreeRetired, after which first must
  // not be used.
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(Manager<'a'>::Instance().inits, 0);
  Manager<'c'>::Instance();
  FreeRetired();
  departures.clear();
  TearDownSingletons();
  // The second 'a' was made after 'b', so it counts as younger: 'c' goes first, then 'a', then
  // 'b'.
  EXPECT_EQ(departures, "cab");
}

TEST_F(CoreServicesTest, TheLogFiltersByLevelAndErrorsSayWhere) {
  KLog::SetLogLevel(Logger::kWarningLevel);
  KLog::Debug("dropped");
  KLog::Info("dropped");
  // Without arguments the text is not treated as a format, so the braces come out unchanged.
  KLog::Warning("{0} stays {{");
  KLog::Error("row {0}", 7);
  KLog::Error(std::runtime_error("plain"));
  EXPECT_THAT(capture.Lines(Channel::Normal), ElementsAre());
  EXPECT_THAT(capture.Lines(Channel::Warning), ElementsAre("{0} stays {{"));
  EXPECT_THAT(capture.Errors(), ElementsAre(AllOf(StartsWith("row 7\n"), HasSubstr("services_test.cpp")), "plain"));
  TakeErrors();
}

struct Story {
  std::string log;
  FSMMachine<Story> machine;
};

struct Step : IState<Story> {
  explicit Step(std::string name, std::string afterUpdate = "", std::string afterEnter = "")
      : name(std::move(name)), afterUpdate(std::move(afterUpdate)), afterEnter(std::move(afterEnter)) {}
  void Enter(Story& story) override {
    story.log += "+" + name;
    // This request is made while the machine is still changing states. It must survive the end of
    // that change and is carried out by the next Update, after this state's own update.
    if (!afterEnter.empty()) story.machine.NextState<Step>(afterEnter);
  }
  void Update(Story& story) override {
    story.log += name;
    if (!afterUpdate.empty()) story.machine.NextState<Step>(afterUpdate, "", "c");
  }
  void Release(Story& story) override { story.log += "-" + name; }

  std::string name, afterUpdate, afterEnter;
};

TEST_F(CoreServicesTest, TheMachineEntersTheLastRequestAndLosesNoneMadeOnEntering) {
  Story story;
  story.machine.Update(story);
  story.machine.NextState<Step>("x");
  const Step* first = story.machine.NextState<Step>("a", "b");
  EXPECT_EQ(story.machine.GetState(), first);
  for (int i = 0; i < 4; ++i) {
    story.machine.Update(story);
    story.log += " ";
  }
  // Each space ends one Update. The first only enters "a", as "x" was replaced before it was
  // entered. The second updates "a", releases it and enters "b", which asks for "c" on entering;
  // the third updates "b" and then changes to "c".
  EXPECT_EQ(story.log, "+a a-a+b b-b+c c ");
}

struct Record : IObjectBase {
  void ReSet() override { value = 0; }
  int value = 0;
};

TEST_F(CoreServicesTest, ARecordIsReusedOnceAndOnlyWhenNobodyHoldsIt) {
  auto held = KClassPool::GetObject<Record>();
  held->value = 5;
  held->Release();
  held->Release();
  EXPECT_EQ(held->value, 0);
  // The record has been released twice, but held still refers to it, so the pool has to hand out
  // another one.
  EXPECT_NE(KClassPool::GetObject<Record>(), held);

  const std::weak_ptr<Record> pooled = std::exchange(held, nullptr);
  const auto again = KClassPool::GetObject<Record>();
  EXPECT_EQ(again, pooled.lock());
  // A count of one shows that the pool keeps no reference of its own to a record it has handed
  // out.
  EXPECT_EQ(again.use_count(), 1);
}

TEST_F(CoreServicesTest, QueuedActionsEachRunOnce) {
  ActionList& actions = ActionList::Instance();
  std::string log;
  const ActionList::ArgumentAction append{&actions, [&](const std::any& o) { log += std::any_cast<char>(o); }};
  actions.Add(append, 'c');
  // The same delegate is already queued with 'c', and this second Add brings no further call: 'x'
  // never reaches the log.
  actions.Add(append, 'x');
  actions.Add({&actions, [&] {
                 log += 'a';
                 actions.Add({&actions, [&] { log += 'b'; }});
                 throw std::runtime_error("boom");
               }});
  actions.Update();
  actions.Update();
  // The plain action runs before the one with an argument, though it was queued later, and so does
  // the 'b' it adds while running. Its exception is logged and does not keep 'c' from running.
  EXPECT_EQ(log, "abc");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

struct Worker : IThreadWorkerBase {
  void Init() override {}
  void Work() override { ++rounds; }
  void UnInit() override {}
  int rounds = 0;
};

TEST_F(CoreServicesTest, AStopThatBeatsTheThreadIsNotLost) {
  Worker early;
  early.Stop();
  early.Run();
  // Run does not clear an earlier Stop, yet it still completes one round of work before it obeys.
  EXPECT_EQ(early.rounds, 1);

  ThreadBase<Worker> thread;
  for (int run = 1; run <= 2; ++run) {
    thread.Start();
    thread.Over();
    // The worker is kept between starts, so its rounds add up. They are a plain int, which may be
    // read here only because the thread has ended by the time Over returns.
    EXPECT_GE(thread.Worker().rounds, run);
  }

  // Shared, because the work may outlive this scope, and a lambda that captured the promise itself
  // could not be copied.
  const auto answer = std::make_shared<std::promise<int>>();
  ThreadWorkPool::AddWork([answer](const std::any& o) { answer->set_value(std::any_cast<int>(o)); }, 3);
  EXPECT_EQ(answer->get_future().get(), 3);
}

}  // namespace
}  // namespace emberwick::framework
