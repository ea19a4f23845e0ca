/*
 * Checks what happens to those who still refer to an object when it dies. Retire makes an object
 * dead at once but leaves its memory whole until FreeRetired or FreeRetiredUpTo frees it, and
 * handles tell these two stages apart. Delegates, signals and coroutines belong to an owner and
 * must fall silent when it goes, even in the middle of a call. Most tests use Worker as that owner
 * and read its total or a shared counter to see what ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/base/cancellation.h"
#include "engine/base/handle.h"
#include "engine/base/paced_freeing.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"

namespace emberwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }

  // Progress reads 1 while the coroutine waits and 2 once it has resumed. The pointer is taken by
  // value, so the coroutine's frame holds a reference for as long as it exists.
  GameTask<int> Double(GameTask<int> input, std::shared_ptr<int> progress) {
    ++*progress;
    // The await binds tighter than the product: an input of 21 gives 42.
    total = co_await input * 2;
    ++*progress;
    co_return total;
  }

  GameTask<> FailAfter(GameTask<> input) {
    co_await input;
    throw std::runtime_error("broken");
  }

  int total = 0;
};

// A coroutine without an owner, which passes on what it awaits. What it holds lives in its frame,
// so the use count shows when the frame is gone.
GameTask<int> Relay(GameTask<int> input, std::shared_ptr<int> held) { co_return co_await input; }

TEST(Handle, TestsFalseOnceDeadAndThrowsOnceFreed) {
  auto worker = std::make_unique<Worker>();
  const Handle<Worker> handle = worker.get();
  const Handle<Object> base = handle;
  EXPECT_TRUE(handle);

  Retire(std::move(worker));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(base);
  EXPECT_EQ(handle.Get(), nullptr);
  // Dead but not yet freed: the test is false and Get gives null, yet the arrow still reaches the
  // object.
  EXPECT_EQ(handle->total, 0);

  FreeRetired();
  EXPECT_THROW(handle->Add(1), HandleError);
  // An empty handle throws in the same way as one whose object was freed.
  EXPECT_THROW(Handle<Worker>()->Add(1), HandleError);
}

// The records behind handles are reused: one that comes back must carry nothing of the object it served before.
TEST(Handle, StartsAfreshOnARecordThatServedAnotherObject) {
  constexpr int kMoreThanABlock = 3000;
  std::vector<Handle<Worker>> kept;
  for (int i = 0; i < kMoreThanABlock; ++i) {
    auto worker = std::make_unique<Worker>();
    const Handle<Worker> handle = worker.get();
    // Half of the handles outlive their objects, so some records are still referred to while the
    // others can serve again.
    if (i % 2 == 0) kept.push_back(handle);
    Retire(std::move(worker));
  }
  FreeRetired();

  std::vector<std::unique_ptr<Worker>> living;
  for (int i = 0; i < kMoreThanABlock; ++i) {
    Handle<Worker> handle = living.emplace_back(std::make_unique<Worker>()).get();
    ASSERT_TRUE(handle);
  }
  auto dying = std::make_unique<Worker>();
  Worker* dead = dying.get();
  Retire(std::move(dying));
  // A handle made from the raw pointer after Retire must start out dead. The pointer may be used
  // only because nothing has been freed yet.
  const Handle<Worker> late = dead;
  EXPECT_FALSE(late);
  EXPECT_EQ(late->total, 0);
  FreeRetired();
  EXPECT_THROW(late->Add(1), HandleError);

  // The old handles must not have come to life through the thousands of objects made since.
  for (const Handle<Worker>& handle : kept) EXPECT_THROW(handle->Add(1), HandleError);
  for (const auto& worker : living) EXPECT_TRUE(Handle<Worker>(worker.get()));
}

// A destructor may retire what its object owned; one call frees all of it, and so does the next one.
TEST(Retire, FreesInOneCallWhatDestructorsRetireInTurn) {
  struct Holder : Worker {
    ~Holder() override {
      // The innermost holder has nothing to pass on.
      if (held) Retire(std::move(held));
    }
    std::unique_ptr<Object> held;
  };
  for (int round = 0; round < 2; ++round) {
    std::vector<Handle<Worker>> chain;
    std::unique_ptr<Object> head;
    for (int i = 0; i < 3; ++i) {
      auto holder = std::make_unique<Holder>();
      // Each holder owns the one before it, so freeing the head retires the second, and that one
      // the third, all while FreeRetired is running.
      holder->held = std::move(head);
      chain.push_back(holder.get());
      head = std::move(holder);
    }
    Retire(std::move(head));
    FreeRetired();
    for (const Handle<Worker>& handle : chain) EXPECT_THROW(handle->Add(1), HandleError) << "round " << round;
  }
}

// The frame loop frees a crowd a batch at a time, the oldest first: the rest stay dead and readable, and what is
// retired meanwhile waits behind them.
TEST(Retire, APacedFreeingFreesTheOldestBatchAndWhatItsDestructorsRetireAndLeavesTheRestInOrder) {
  // Writes its id down as it is destroyed, so the list shows the order of freeing.
  struct Noted : Object {
    Noted(std::vector<int>& freed, int id) : freed(freed), id(id) {}
    ~Noted() override {
      freed.push_back(id);
      if (held) Retire(std::move(held));
    }
    // The list must outlive every Noted, so the test has to free them all before it ends.
    std::vector<int>& freed;
    int id;
    std::unique_ptr<Object> held;
  };
  std::vector<int> freed;
  std::vector<Handle<Noted>> handles;
  const Noted* third = nullptr;
  for (int id = 1; id <= 5; ++id) {
    auto noted = std::make_unique<Noted>(freed, id);
    if (id == 2) noted->held = std::make_unique<Noted>(freed, 20);
    if (id == 3) third = noted.get();
    handles.push_back(noted.get());
    Retire(std::move(noted));
  }
  EXPECT_FALSE(FreeRetiredUpTo(2));
  // The batch of two takes 1 and 2. Object 20, retired by the destructor of 2, goes with them
  // without counting, and 3, 4 and 5 wait.
  EXPECT_THAT(freed, ElementsAre(1, 2, 20));
  EXPECT_FALSE(handles[2]) << "a waiting object is dead";
  EXPECT_EQ(third->id, 3) << "and still whole";
  EXPECT_THROW((void)handles[0]->id, HandleError) << "a freed one is gone";

  Retire(std::make_unique<Noted>(freed, 6));
  // Object 6 queues behind the rest: this call frees 3 and 4 and reports that some remain, the
  // next frees 5 and 6 and reports that none do.
  EXPECT_FALSE(FreeRetiredUpTo(2));
  EXPECT_TRUE(FreeRetiredUpTo(2));
  EXPECT_THAT(freed, ElementsAre(1, 2, 20, 3, 4, 5, 6));
  EXPECT_TRUE(FreeRetiredUpTo(2)) << "nothing waits";
}

// An object in static storage can outlive its thread's list of retired objects, as a static in the game outlives the
// main thread's at exit; what it retires then is freed at once.
TEST(Retire, FreesAtOnceWhatIsRetiredAfterTheThreadsListIsGone) {
  struct Late {
    ~Late() {
      if (held) Retire(std::move(held));
    }
    std::unique_ptr<Object> held;
  };
  Handle<Worker> watched;
  std::thread([&watched] {
    // Made before the list, so destroyed after it.
    thread_local Late late;
    auto worker = std::make_unique<Worker>();
    watched = worker.get();
    late.held = std::move(worker);
    // This first Retire makes the thread's list, after late. Thread locals are destroyed in
    // reverse order, so the list goes first and late then retires its worker without one.
    Retire(std::make_unique<Worker>());
    FreeRetired();
  }).join();
  // The join has waited for the thread's locals to be destroyed, so the worker must be freed by
  // now.
  EXPECT_THROW(watched->Add(1), HandleError);
}

TEST(Delegate, IsEqualByOwnerAndMethodOrByCopy) {
  Worker a, b;
  using Handler = Delegate<void(int)>;
  EXPECT_EQ(Handler(&a, &Worker::Add), Handler(&a, &Worker::Add));
  EXPECT_NE(Handler(&a, &Worker::Add), Handler(&b, &Worker::Add));
  EXPECT_NE(Handler(&a, &Worker::Add), Handler(&a, &Worker::Subtract));

  // Each call makes a new delegate from the same lambda. Two of them differ although they do the
  // same, and only a copy equals its source.
  const auto make = [&] { return Handler(&a, [](int) {}); };
  const Handler lambda = make();
  EXPECT_EQ(lambda, Handler(lambda));
  EXPECT_NE(lambda, make());
}

TEST(Delegate, IsSkippedOnceItsOwnerIsFreedAndSurvivesBeingClearedWhileRunning) {
  auto worker = std::make_unique<Worker>();
  std::string seen;
  Delegate<> delegate;
  // The lambda clears the delegate that runs it and then reads its own captured text, so it must
  // be kept alive until it returns. The text is long enough to lie on the heap in the common
  // libraries.
  delegate = {worker.get(), [&, text = std::string(64, 'x')] {
                delegate = nullptr;
                seen += text;
              }};
  const Delegate<> copy = delegate;
  delegate();
  worker.reset();
  // The owner is gone, so the copy does nothing. Had it run, the size would be 128.
  copy();
  EXPECT_EQ(seen.size(), 64u);
}

// A method reached through a base of its owner, overridden, and run from a delegate that it clears.
struct Base : Object {
  virtual int Twice(int value) { return 2 * value; }
  Delegate<int(int)> held;
};
struct Derived final : Base {
  int Twice(int value) override {
    // Clears the delegate through which this call was made; the value must still come back.
    held = nullptr;
    return 3 * value;
  }
};

TEST(Delegate, ToAMethodCallsTheOverrideOnItsOwnerAndFinishesWhenClearedWhileRunning) {
  Derived owner;
  owner.held = {&owner, &Base::Twice};
  // Named through Base but run on a Derived: 3 times 5, where Base would give 10.
  EXPECT_EQ(owner.held(5), 15);
  EXPECT_FALSE(owner.held);

  const Delegate<int(int)> method{&owner, &Base::Twice};
  EXPECT_NE(method, Delegate<int(int)>(&owner, [](int value) { return value; }));
  EXPECT_NE(method, Delegate<int(int)>());
  auto gone = std::make_unique<Derived>();
  const Delegate<int(int)> orphan{gone.get(), &Base::Twice};
  gone.reset();
  // A call whose owner is gone returns the zero value of its type.
  EXPECT_EQ(orphan(5), 0);
}

// The first listener empties the signal and throws. The second must still hear this emission, and
// the failure becomes one line on the console.
TEST(Signal, CallsEveryListenerWhateverTheFirstDoes) {
  console::Capture console;
  Worker worker;
  Signal<int> signal;
  signal.Add({&worker, [&](int) {
                signal.Clear();
                throw std::runtime_error("broken");
              }});
  signal.Add({&worker, &Worker::Add});
  signal.Emit(3);
  EXPECT_EQ(worker.total, 3);
  EXPECT_THAT(console.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST(Signal, SweepsOutListenersWhoseOwnersAreGoneAndKeepsTheOthersInOrder) {
  std::vector<std::unique_ptr<Worker>> owners;
  std::vector<int> heard, expected;
  Signal<> signal;
  const auto add = [&](int id) {
    owners.push_back(std::make_unique<Worker>());
    signal.Add({owners.back().get(), [&heard, id] { heard.push_back(id); }});
  };
  for (int id = 0; id < 100; ++id) add(id);
  // Half of the first hundred owners go before the next hundred listeners are added, which leaves
  // 150.
  for (int id = 0; id < 100; id += 2) owners[id].reset();
  for (int id = 100; id < 200; ++id) add(id);
  for (int id = 0; id < 200; ++id) {
    if (owners[id]) expected.push_back(id);
  }
  signal.Emit();
  EXPECT_EQ(heard, expected);
  // Listeners without an owner are no longer counted after the emission, not merely skipped.
  EXPECT_EQ(signal.Size(), 150u);
}

TEST(GameTask, StartsAtOnceAndResumesInsideTheCompletion) {
  Worker worker;
  const auto progress = std::make_shared<int>(0);
  const TaskSource<int> source;
  GameTask<int> task = Relay(worker.Double(source.Task(), progress), nullptr);
  // The body has already run up to its await, with no loop to start it.
  EXPECT_EQ(*progress, 1);
  EXPECT_FALSE(task.IsDone());
  source.SetResult(21);
  // Only the first result counts; a second one is ignored.
  source.SetResult(5);
  EXPECT_EQ(task.Result(), 42);
}

// The chain waits on a source that never delivers to it, either because the worker is freed before
// the result comes or because the source is destroyed without one. Both must release the frames
// instead of leaving them suspended for good.
TEST(GameTask, UnwindsTheWholeChainWhenItsOwnerOrItsSourceIsGone) {
  for (const bool ownerGoes : {true, false}) {
    auto worker = std::make_unique<Worker>();
    const auto progress = std::make_shared<int>(0);
    std::optional<TaskSource<int>> source(std::in_place);
    GameTask<int> task = Relay(worker->Double(source->Task(), progress), progress);
    if (ownerGoes) {
      worker.reset();
      source->SetResult(1);
    } else {
      source.reset();
    }
    // Still 1: Double never went on after its await.
    EXPECT_EQ(*progress, 1);
    // Awaiting the task after its chain was unwound must neither finish nor leave a frame behind.
    EXPECT_FALSE(Relay(task, progress).IsDone());
    // Only the local pointer is left, so the frames of Double and of both relays are gone.
    EXPECT_EQ(progress.use_count(), 1);
  }
}

// Both tasks fail with the same message. The first is kept and its Result throws to the caller, so
// it is not logged; the second is dropped by its caller, so the console gets its only line.
TEST(GameTask, LogsOnlyTheFailuresThatNobodySees) {
  console::Capture console;
  Worker worker;
  const TaskSource<> awaited, dropped;
  {
    GameTask<> task = worker.FailAfter(awaited.Task());
    awaited.SetResult();
    EXPECT_THROW(task.Result(), std::runtime_error);
  }
  worker.FailAfter(dropped.Task());
  dropped.SetResult();
  EXPECT_THAT(console.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST(CancellationToken, RunsItsActionsOnce) {
  const CancellationToken token;
  int calls = 0;
  const auto action = Delegate<>::Unowned([&] { ++calls; });
  token.Add(action);
  token.Add(action);
  // Takes away one of the two entries, so one call remains.
  token.Remove(action);
  // Copies share one state: cancelling the copy runs the action, and cancelling the original
  // afterwards does nothing more.
  CancellationToken(token).Cancel();
  token.Cancel();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(token.IsCancelled());
}

}  // namespace
}  // namespace emberwick
