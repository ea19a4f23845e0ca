#include "combat/actions/action_stock.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace emberwick::combat {
namespace {

// A size that no action has, so that this stock is the test's own.
constexpr size_t kSize = 40;

// An action freed on another thread than the one that made it goes to that thread's stock, which may have cut fewer
// blocks than it is given, and takes each of them again.
TEST(ActionStock, TakesBackBlocksThatAnotherThreadCut) {
  ActionStock& own = ActionStock::Of<kSize>();
  std::vector<void*> cut;
  for (int i = 0; i < 100; ++i) cut.push_back(own.Take());
  EXPECT_EQ(std::set<void*>(cut.begin(), cut.end()).size(), cut.size());
  std::vector<void*> takenThere;
  std::thread([&] {
    ActionStock& there = ActionStock::Of<kSize>();
    EXPECT_NE(&there, &own);
    for (void* block : cut) there.Give(block);
    EXPECT_EQ(there.SpareCount(), cut.size());
    for (size_t i = 0; i < cut.size(); ++i) takenThere.push_back(there.Take());
  }).join();
  EXPECT_EQ(std::set<void*>(takenThere.begin(), takenThere.end()), std::set<void*>(cut.begin(), cut.end()));
  const size_t spare = own.SpareCount();
  for (void* block : takenThere) own.Give(block);
  EXPECT_EQ(own.SpareCount(), spare + cut.size());
  EXPECT_EQ(own.BlockSize() % alignof(std::max_align_t), 0u);
}

}  // namespace
}  // namespace emberwick::combat
