#include "engine/render/gl/card_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace emberwick::engine {
namespace {

TEST(CardLoaderTest, RunsItsWorkAwayFromTheFrameLoopInTheOrderPosted) {
  std::thread::id entered;
  bool left = false;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::promise<void> done;
  {
    CardLoader loader([&] { return entered = std::this_thread::get_id(), true; }, [&] { left = true; });
    ASSERT_TRUE(loader.Ready());
    for (int step = 0; step < 3; ++step) {
      loader.Post([&, step] {
        order.push_back(step);
        threads.push_back(std::this_thread::get_id());
      });
    }
    loader.Post([&] { done.set_value(); });
    done.get_future().wait();
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (const std::thread::id thread : threads) EXPECT_EQ(thread, entered);
  EXPECT_NE(entered, std::this_thread::get_id());
  EXPECT_TRUE(left);
}

// Closing while a picture is on its way: that one finishes, since the card is in the middle of it; the rest never
// start, and what they hold is let go of. Here the first piece of work waits until the second is dropped.
TEST(CardLoaderTest, ClosingFinishesTheWorkUnderWayAndDropsTheRest) {
  struct Releases {
    std::atomic<bool>& flag;
    ~Releases() { flag = true; }
  };
  std::promise<void> started;
  std::atomic<bool> released = false;
  bool finished = false, ranLater = false;
  {
    CardLoader loader([] { return true; }, [] {});
    loader.Post([&] {
      started.set_value();
      while (!released) std::this_thread::yield();
      finished = true;
    });
    loader.Post([&, guard = std::make_shared<Releases>(released)] { ranLater = true; });
    started.get_future().wait();
  }
  EXPECT_TRUE(finished);
  EXPECT_FALSE(ranLater);
}

// Without a context to enter, the window does the work in its frames.
TEST(CardLoaderTest, IsNotReadyWhenItsContextCannotBeEntered) {
  bool left = false;
  const CardLoader loader([] { return false; }, [&] { left = true; });
  EXPECT_FALSE(loader.Ready());
  EXPECT_FALSE(left);
}

}  // namespace
}  // namespace emberwick::engine
