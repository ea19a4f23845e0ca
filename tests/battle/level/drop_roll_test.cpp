#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/drops/weighted_roll.h"

namespace emberwick::battle {
namespace {

using config::CfgDropGroupWeight;
using config::CfgDropNumWeight;

CfgDropNumWeight Picks(int32_t time, int32_t weight = 1) {
  CfgDropNumWeight count;
  count.Time = time;
  count.Weight = weight;
  return count;
}

CfgDropGroupWeight Entry(int32_t id, int32_t weight, int32_t cap = 0) {
  CfgDropGroupWeight entry;
  entry.ItemId = id;
  entry.Weight = weight;
  entry.MaxNum = cap;
  return entry;
}

// How often each entry is taken. Negative ids are refused.
std::map<int32_t, int> Roll(const std::vector<CfgDropNumWeight>& counts,
                            const std::vector<CfgDropGroupWeight>& entries) {
  std::map<int32_t, int> taken;
  Random::Main().Seed(7);
  RollPicks(counts, entries,
            [&](const CfgDropGroupWeight& entry) { return entry.ItemId > 0 && ++taken[entry.ItemId]; });
  return taken;
}

TEST(DropRoll, KeepsToCountsCapsAndWeights) {
  using Taken = std::map<int32_t, int>;
  EXPECT_EQ(Roll({}, {Entry(1, 1)}), Taken{});
  EXPECT_EQ(Roll({Picks(3, 0)}, {Entry(1, 1)}), Taken{});
  EXPECT_EQ(Roll({Picks(5)}, {Entry(1, 9, 2)}), (Taken{{1, 2}}));
  EXPECT_EQ(Roll({Picks(50)}, {Entry(1, 0), Entry(2, 1000, 1), Entry(3, 1)}), (Taken{{2, 1}, {3, 49}}));
  EXPECT_EQ(Roll({Picks(20)}, {Entry(-1, 5), Entry(2, 5)}), (Taken{{2, 20}}));
  EXPECT_NEAR(Roll({Picks(4000)}, {Entry(1, 1), Entry(2, 3)})[1], 1000, 100);
}

// A pick as the group hands it over; negative ids are refused.
struct Pick {
  static std::optional<Pick> FromPick(int32_t id, int32_t amount) {
    return id > 0 ? std::optional(Pick{id, amount}) : std::nullopt;
  }
  bool operator==(const Pick&) const = default;

  int32_t id;
  int32_t amount;
};

TEST(DropRoll, AGroupRollsItsCertainHalfAndThenTheOtherIntoOneList) {
  config::CfgDropGroup row;
  row.DropNumMust = {Picks(2)};
  row.DropItemMust = {Entry(-2, 1), Entry(1, 1)};
  row.DropNumRandom = {Picks(1, 1), Picks(3, 1)};
  row.DropItemRandom = {Entry(-5, 1), Entry(3, 2), Entry(4, 1, 1)};
  for (CfgDropGroupWeight& entry : row.DropItemMust) entry.DropNum = 10 + entry.ItemId;
  for (CfgDropGroupWeight& entry : row.DropItemRandom) entry.DropNum = 10 + entry.ItemId;
  const RandGroup<config::CfgDropGroup, Pick> group(row);

  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Main().Seed(seed);
    std::vector<Pick> halves = group.GetMustDropItemList();
    const std::vector<Pick> other = group.GetRandomDropItemList();
    halves.insert(halves.end(), other.begin(), other.end());

    Random::Main().Seed(seed);
    const std::vector<Pick> whole = group.GetDropItemList();
    EXPECT_EQ(whole, halves) << seed;
    ASSERT_GE(whole.size(), 3u) << seed;
    EXPECT_EQ(whole[0], (Pick{1, 11})) << seed;
    EXPECT_EQ(whole[1], (Pick{1, 11})) << seed;
  }
}

TEST(DropRoll, WhatTheWeightsLeaveOfTheTotalIsNothing) {
  Random::Main().Seed(7);
  const std::vector entries{Entry(1, 30)};
  int hits = 0;
  for (int draw = 0; draw < 2000; ++draw) hits += PickWeighted(entries, 100) != nullptr;
  EXPECT_NEAR(hits, 600, 70);
}

TEST(DropRoll, ScattersOverTheQuadrantsInTurn) {
  const Vec2 signs[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
  const std::vector<Vec2> offsets = SceneDropItemManager::GetRandomPos(std::size(signs));
  for (size_t index = 0; index < std::size(signs); ++index) {
    EXPECT_EQ(glm::sign(offsets.at(index)), signs[index]);
    EXPECT_LE(glm::length(offsets[index]), 0.75f);
  }
}

}  // namespace
}  // namespace emberwick::battle
