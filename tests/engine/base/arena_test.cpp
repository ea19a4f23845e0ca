#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/arena.h"

namespace emberwick {
namespace {

TEST(Arena, GivesNothingOutsideAScopeAndRefusesMemoryFromElsewhere) {
  EXPECT_EQ(Arena::Take(64, 16), nullptr);
  {
    const Arena::Scope closed(false);
    EXPECT_EQ(Arena::Take(64, 16), nullptr);
  }
  {
    const Arena::Scope outer;
    { const Arena::Scope inner; }
    void* slot = Arena::Take(64, 16);
    EXPECT_NE(slot, nullptr) << "closing an inner scope closed the outer one";
    EXPECT_TRUE(Arena::Give(slot));
  }
  EXPECT_EQ(Arena::Take(64, 16), nullptr);

  int onStack = 0;
  const auto onHeap = std::make_unique<std::vector<int>>(1);
  EXPECT_FALSE(Arena::Holds(&onStack));
  EXPECT_FALSE(Arena::Give(&onStack));
  EXPECT_FALSE(Arena::Holds(onHeap->data()));
}

TEST(Arena, SlotsAreAlignedAndApartAndWhatDoesNotFitIsLeftToTheHeap) {
  const Arena::Scope scope;
  struct Case {
    size_t size, alignment;
    bool fits;
  };
  const Case cases[] = {{1, 8, true},    {24, 16, true},   {48, 16, true},    {200, 64, true},  {256, 64, true},
                        {100, 32, true}, {1024, 16, true}, {1025, 16, false}, {64, 128, false}, {0, 16, true}};
  for (const auto& [size, alignment, fits] : cases) {
    SCOPED_TRACE(testing::Message() << size << " bytes aligned to " << alignment);
    std::vector<std::byte*> slots;
    for (int i = 0; i < 300; ++i) {
      auto* slot = static_cast<std::byte*>(Arena::Take(size, alignment));
      if (!fits) {
        EXPECT_EQ(slot, nullptr);
        break;
      }
      ASSERT_NE(slot, nullptr);
      EXPECT_TRUE(Arena::Holds(slot));
      EXPECT_EQ(reinterpret_cast<uintptr_t>(slot) % alignment, 0u);
      std::memset(slot, i & 0xFF, size);
      slots.push_back(slot);
    }
    // Every slot still holds what was written into it, so none overlaps the next.
    for (size_t i = 0; i < slots.size(); ++i) {
      for (size_t at = 0; at < size; ++at) ASSERT_EQ(slots[i][at], static_cast<std::byte>(i & 0xFF));
    }
    for (std::byte* slot : slots) EXPECT_TRUE(Arena::Give(slot));
  }
}

TEST(Arena, AFreedSlotServesTheNextRequestOfItsSizeOnTheThreadThatFreedItOrOnAnyOnceThatThreadHasEnded) {
  const Arena::Scope scope;
  void* first = Arena::Take(80, 16);
  void* other = Arena::Take(96, 16);
  ASSERT_NE(first, nullptr);
  // The other thread keeps the slot while it runs, and gives it back as it ends.
  std::thread([first] { EXPECT_TRUE(Arena::Give(first)); }).join();

  void* larger = Arena::Take(96, 16);
  EXPECT_NE(larger, first) << "a slot went to a request of another size";
  EXPECT_EQ(Arena::Take(72, 8), first) << "sizes that round alike share a slab, and an ended thread's slots return";

  // Another thread has no scope open, whatever this one has.
  void* fromThere = first;
  std::thread([&fromThere] { fromThere = Arena::Take(80, 16); }).join();
  EXPECT_EQ(fromThere, nullptr);

  // This thread's own frees serve its next requests, the last freed first.
  EXPECT_TRUE(Arena::Give(first));
  EXPECT_TRUE(Arena::Give(other));
  EXPECT_EQ(Arena::Take(96, 16), other);
  EXPECT_EQ(Arena::Take(80, 16), first);
  for (void* slot : {first, other, larger}) Arena::Give(slot);
}

// A thread that frees thousands of slots that another took hands them back to every thread, a batch at a time, though
// it never ends.
TEST(Arena, WhatAThreadFreesBeyondWhatItKeepsGoesBackToEveryThread) {
  constexpr size_t kSlots = 10000;
  std::vector<void*> taken;
  {
    const Arena::Scope scope;
    for (size_t i = 0; i < kSlots; ++i) taken.push_back(Arena::Take(208, 16));
  }
  ASSERT_EQ(std::ranges::count(taken, nullptr), 0);
  const std::set<void*> given(taken.begin(), taken.end());
  std::mutex mutex;
  std::condition_variable changed;
  bool freed = false, done = false;
  std::thread freer([&] {
    for (void* slot : taken) EXPECT_TRUE(Arena::Give(slot));
    std::unique_lock lock(mutex);
    freed = true;
    changed.notify_all();
    changed.wait(lock, [&] { return done; });
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return freed; });
  }
  size_t again = 0;
  {
    const Arena::Scope scope;
    std::vector<void*> retaken;
    for (size_t i = 0; i < kSlots; ++i) retaken.push_back(Arena::Take(208, 16));
    again = static_cast<size_t>(std::ranges::count_if(retaken, [&](void* slot) { return given.contains(slot); }));
    for (void* slot : retaken) Arena::Give(slot);
  }
  {
    const std::lock_guard lock(mutex);
    done = true;
  }
  changed.notify_all();
  freer.join();
  // Only the last few thousand stay with the thread that freed them.
  EXPECT_GE(again, kSlots / 2);
  EXPECT_LT(again, kSlots);
}

#if !__has_feature(address_sanitizer)
TEST(Arena, TheProgramsAllocationsComeFromItWhileAScopeIsOpen) {
  std::unique_ptr<std::vector<int>> inside;
  {
    const Arena::Scope scope;
    inside = std::make_unique<std::vector<int>>(10, 7);
  }
  const auto outside = std::make_unique<std::vector<int>>(10, 7);
  const auto large = [] {
    const Arena::Scope scope;
    return std::make_unique<std::vector<int>>(1000);
  }();
  EXPECT_TRUE(Arena::Holds(inside.get()));
  EXPECT_TRUE(Arena::Holds(inside->data()));
  EXPECT_FALSE(Arena::Holds(outside.get()));
  EXPECT_FALSE(Arena::Holds(large->data()));
  // Growing outside the scope moves the elements to the heap, and gives the old slot back.
  const void* before = inside->data();
  inside->resize(500);
  EXPECT_FALSE(Arena::Holds(inside->data()));
  const Arena::Scope scope;
  void* again = Arena::Take(40, 16);
  EXPECT_EQ(again, before);
  Arena::Give(again);
}
#endif

}  // namespace
}  // namespace emberwick
