// What the content compiler refuses in the treasure boxes and their point rewards.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/tables/table_compiler.h"

namespace emberwick::content {
namespace {

using testing::ElementsAreArray;

// Each case compiles four tables together and compares the whole list of problems, so an extra
// problem fails it just as a missing one does. After the first, valid case, each changes just one
// of the texts, so its single problem can have only that cause.
TEST(TreasureBoxRules, RefuseCostsAndCountsOfZeroOrLessAndABoxWithoutItsKey) {
  const std::string box = "1 OpenAddPoint=5 OpenNeedItem=7,1";
  const std::string reward = "1 NeedPoint=10 RewardItem=7,1";
  const struct {
    std::string boxes, rewards;
    std::vector<std::string> problems;
    // Last and with a default, so that cases about boxes and rewards can leave it out and still
    // have a valid drop row. A case that gives it replaces the whole text.
    std::string drops = "1 DropNumMust=1 DropItemMust=7,1,2";
  } cases[] = {
      {box, reward, {}},
      {"1 OpenAddPoint=5 OpenNeedItem=7,0",
       reward,
       {"active_treasure_box.rows:1: row 1, OpenNeedItem: the count must be above 0"}},
      {"1 OpenAddPoint=0 OpenNeedItem=7,1",
       reward,
       {"active_treasure_box.rows:1: row 1, OpenAddPoint: an opening must earn points"}},
      {"1 OpenAddPoint=5 OpenNeedItem=0,1",
       reward,
       {"active_treasure_box.rows:1: row 1, OpenNeedItem: the key has no row in TbItemBase"}},
      {box,
       "1 NeedPoint=0 RewardItem=7,1",
       {"active_treasure_box_reward.rows:1: row 1, NeedPoint: the points needed must be above 0"}},
      {box,
       "1 NeedPoint=10 RewardItem=7,-1",
       {"active_treasure_box_reward.rows:1: row 1, RewardItem: the count must be above 0"}},
      {box, "", {"active_treasure_box.rows:1: row 1, OpenAddPoint: TbActiveTreasureBoxReward has no first step"}},
      {box,
       reward,
       {"active_treasure_box_drop.rows:1: row 1, DropItemMust: each amount must be above 0"},
       "1 DropNumMust=1 DropItemMust=7,1,2;7,1,0"},
      {box,
       reward,
       {"active_treasure_box_drop.rows:1: row 1, DropItemRandom: each amount must be above 0"},
       "1 DropNumRandom=1 DropItemRandom=7,1,-5"},
  };
  for (const auto& each : cases) {
    // Item 7 is the only item, so a box that names key 0 finds no row. When the reward text is
    // empty, the complaint lands on the box row that earns points, not on the reward file.
    const CompiledTables compiled = CompileTables({{"item_base.rows", "7"},
                                                   {"active_treasure_box.rows", each.boxes},
                                                   {"active_treasure_box_reward.rows", each.rewards},
                                                   {"active_treasure_box_drop.rows", each.drops}});
    std::vector<std::string> problems;
    for (const Finding& found : compiled.problems) {
      problems.push_back(fmt::format("{}:{}: {}", found.path, found.line, found.text));
    }
    // The order must match too, and the empty list of the first case accepts no problem at all.
    EXPECT_THAT(problems, ElementsAreArray(each.problems)) << each.boxes << " / " << each.rewards;
  }
}

}  // namespace
}  // namespace emberwick::content
