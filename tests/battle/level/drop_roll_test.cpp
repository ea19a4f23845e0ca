/*
 * Checks weighted drop rolls by seeding the shared random generator, which makes two ways of
 * rolling comparable draw for draw. Hand-built rows cover counts, caps, weights and refusals; then
 * a group's whole roll is compared with its two halves, and a prepared roll with the group it came
 * from. The frequency checks use a fixed seed and a tolerance. The order of draws matters
 * throughout, since one draw more or less shifts those after it.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <tuple>

#include "battle/level/drops/drop_roll.h"
#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/drops/scene_drop_manager.h"
#include "battle/level/drops/weighted_roll.h"
#include "support/game_tables_test.h"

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

// A cap of 0 means no limit, as the 49 picks of entry 3 below show.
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
  // The callback's result tells whether the pick was accepted. A refused id stops at the first
  // test and is not counted; for the others the increment comes first, so the result is true from
  // the first pick on.
  RollPicks(counts, entries,
            [&](const CfgDropGroupWeight& entry) { return entry.ItemId > 0 && ++taken[entry.ItemId]; });
  return taken;
}

TEST(DropRoll, KeepsToCountsCapsAndWeights) {
  using Taken = std::map<int32_t, int>;
  EXPECT_EQ(Roll({}, {Entry(1, 1)}), Taken{});
  // The only count on offer has weight 0, so no number of picks can be chosen and nothing is
  // taken.
  EXPECT_EQ(Roll({Picks(3, 0)}, {Entry(1, 1)}), Taken{});
  // Five picks meet a cap of 2 with no other entry to turn to, so the roll ends early.
  EXPECT_EQ(Roll({Picks(5)}, {Entry(1, 9, 2)}), (Taken{{1, 2}}));
  // Entry 1 has no weight and entry 2 leaves after its single pick, so the remaining 49 of 50 go
  // to entry 3.
  EXPECT_EQ(Roll({Picks(50)}, {Entry(1, 0), Entry(2, 1000, 1), Entry(3, 1)}), (Taken{{2, 1}, {3, 49}}));
  // A refusal does not use up a pick: all twenty still land on entry 2.
  EXPECT_EQ(Roll({Picks(20)}, {Entry(-1, 5), Entry(2, 5)}), (Taken{{2, 20}}));
  // Weight 1 out of 1 + 3 gives a quarter of 4000 picks, hence about 1000.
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
  // The amount is derived from the id, so a result shows which entry it came from: id 1 carries
  // 11.
  for (CfgDropGroupWeight& entry : row.DropItemMust) entry.DropNum = 10 + entry.ItemId;
  for (CfgDropGroupWeight& entry : row.DropItemRandom) entry.DropNum = 10 + entry.ItemId;
  const RandGroup<config::CfgDropGroup, Pick> group(row);

  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Main().Seed(seed);
    std::vector<Pick> halves = group.GetMustDropItemList();
    const std::vector<Pick> other = group.GetRandomDropItemList();
    halves.insert(halves.end(), other.begin(), other.end());

    // The same seed replays the same draws, so the whole roll matches only if it also takes the
    // certain half first.
    Random::Main().Seed(seed);
    const std::vector<Pick> whole = group.GetDropItemList();
    EXPECT_EQ(whole, halves) << seed;
    // Two certain picks plus at least one from the other half, whose smaller count is 1.
    ASSERT_GE(whole.size(), 3u) << seed;
    EXPECT_EQ(whole[0], (Pick{1, 11})) << seed;
    EXPECT_EQ(whole[1], (Pick{1, 11})) << seed;
  }
}

// A roll made ready for a crowd rolls what the group itself rolls, record for record, from the same draws and with the
// same warnings: every group of the game's table, and one with a capped entry, an entry without a row of its own and a
// half whose weights leave nothing.
class PreparedDropRoll : public GameTablesTest {
 protected:
  // The outcome of one roll. The number drawn straight afterwards reveals whether both ways used
  // the same amount of randomness, even when their records agree. Rows are compared by address, so
  // both must point at the same table row.
  struct Roll {
    std::vector<std::tuple<int32_t, int32_t, int32_t, const config::CfgDropBase*>> records;
    int nextDraw;
    std::vector<std::pair<console::Channel, std::string>> log;
    bool operator==(const Roll&) const = default;
  };

  template <class RollInto>
  Roll RollFrom(uint64_t seed, RollInto rollInto) {
    // Drops lines logged earlier, so that the log holds this roll's lines alone.
    capture.Take();
    Random::Main().Seed(seed);
    // The list starts with a record of its own, so a roll that replaced the list would differ from
    // one that appends.
    DropList list{{-1, -1}};
    rollInto(list);
    Roll roll{{}, Random::Main().Range(0, 1 << 30), {}};
    for (const console::Capture::Line& line : capture.Take()) roll.log.emplace_back(line.channel, line.text);
    for (const SceneDropItemData& record : list) {
      roll.records.emplace_back(record.ItemId, record.ItemNum, record.Type, record.DropBaseItem);
    }
    return roll;
  }
};

TEST_F(PreparedDropRoll, RollsWhatTheGroupRollsFromTheSameDraws) {
  const auto table = Tables().TbDropGroup().DataList();
  std::vector<config::CfgDropGroup> rows(table.begin(), table.end());
  ASSERT_FALSE(rows.empty());
  const int32_t item = Tables().TbDropBase().DataList().front().Id;
  constexpr int32_t kNoRow = -7;
  // This refers into the vector, so no further row may be added while it is in use.
  config::CfgDropGroup& own = rows.emplace_back();
  own.DropNumMust = {Picks(4, 2), Picks(1, 1)};
  own.DropItemMust = {Entry(kNoRow, 2), Entry(item, 3, 1), Entry(item, 1)};
  own.DropNumRandom = {Picks(2)};
  own.DropItemRandom = {Entry(item, 0)};
  for (CfgDropGroupWeight& entry : own.DropItemMust) entry.DropNum = 5;

  bool warned = false;
  for (const config::CfgDropGroup& row : rows) {
    // One prepared roll serves all twelve seeds, while the group's is built afresh each time. A
    // cap used up in one roll must therefore not carry over into the next.
    const DropRoll prepared(row, Tables());
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      const Roll expected = RollFrom(seed, [&](DropList& list) { DropRandGroup(row).AddDropItemList(list); });
      EXPECT_EQ(RollFrom(seed, [&](DropList& list) { prepared.AddTo(list); }), expected) << row.Id << " " << seed;
      warned |= !expected.log.empty();
    }
  }
  // Comparing logs proves little if they are all empty, so at least one roll must have warned.
  EXPECT_TRUE(warned);
}

TEST(DropRoll, WhatTheWeightsLeaveOfTheTotalIsNothing) {
  Random::Main().Seed(7);
  const std::vector entries{Entry(1, 30)};
  int hits = 0;
  // The entries weigh 30 of a total of 100, so about 600 of 2000 draws hit and the rest return
  // null.
  for (int draw = 0; draw < 2000; ++draw) hits += PickWeighted(entries, 100) != nullptr;
  EXPECT_NEAR(hits, 600, 70);
}

TEST(DropRoll, ScattersOverTheQuadrantsInTurn) {
  // The fifth sign repeats the first, which checks that the turn starts over after four quadrants.
  const Vec2 signs[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
  const std::vector<Vec2> offsets = SceneDropItemManager::GetRandomPos(std::size(signs));
  for (size_t index = 0; index < std::size(signs); ++index) {
    EXPECT_EQ(glm::sign(offsets.at(index)), signs[index]);
    EXPECT_LE(glm::length(offsets[index]), 0.75f);
  }
}

}  // namespace
}  // namespace emberwick::battle
