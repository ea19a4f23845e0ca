/*
 * Checks how a role's package and currencies take in and give up items, what chat commands do with
 * them, and how random drops are drawn. Items lie in stacks with a limit, ten for the ore used
 * here. A change is read back as counts and as the pushes since the last look.
 */
#include "simserver/items/drop_rand_group.h"
#include "simserver/player/gm_command.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemsTest : public RulesTest {
 protected:
  std::vector<int32_t> OreStacks() {
    std::vector<int32_t> counts;
    for (const SItem* stack : player.PackageMgr().GetItemList(kOre)) counts.push_back(stack->Count);
    return counts;
  }
};

TEST_F(ItemsTest, AddingTopsUpOneStackAndLosesNoUnit) {
  player.AddItem(kOre, 7, false);
  // Reading the pushes also empties them, so this call clears the way for the next check.
  Pushed();
  player.AddItem(kOre, 25, false);
  // 7 + 25 = 32: the open stack takes 3, and the other 22 make new stacks of 10, 10 and 2.
  EXPECT_THAT(OreStacks(), ElementsAre(10, 10, 10, 2));
  EXPECT_THAT(Pushed(), ElementsAre("S2C_Package_Update", "S2C_Package_Add", "S2C_Package_Add", "S2C_Package_Add"));
  player.AddItem(kOre, 8, false);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_Package_Update"));

  player.AddItem(kOre, 0, false);
  player.AddItem(kOre, -3, false);
  player.AddItem(404, 1, false);
  EXPECT_THAT(Pushed(), IsEmpty());
}

TEST_F(ItemsTest, AFullPackageOpensNoStackButStillTopsOneUp) {
  DBPackageData full;
  for (int64_t id = 1; id <= int64_t{SItemManager::kMaxStacks}; ++id) full.Items.push_back({id, kOre, 0, 10});
  // The first stack now has room for 6: of the 9 ore, 6 go in and 3 are lost, and the sword finds
  // no stack.
  full.Items.front().Count = 4;
  player.PackageMgr().LoadData(full);
  player.AddItem(kOre, 9, false);
  player.AddItem(kSword, 1, false);
  EXPECT_EQ(player.PackageMgr().GetAllItemList().size(), SItemManager::kMaxStacks);
  EXPECT_EQ(player.GetItemNumber(kOre), int64_t{SItemManager::kMaxStacks} * 10);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_Package_Update"));
}

TEST_F(ItemsTest, RemovingUsesUpTheSmallestStacksFirst) {
  // Two stacks share the id 2 and the first of them is kept, which leaves 10 + 5 + 10. Taking 12
  // uses up the 5 and then 7 of a 10.
  player.PackageMgr().LoadData({{{1, kOre, 0, 10}, {2, kOre, 0, 5}, {2, kOre, 0, 9}, {3, kOre, 0, 10}}});
  player.RemoveItem(kOre, 12);
  EXPECT_THAT(OreStacks(), ElementsAre(3, 10));
  EXPECT_THAT(Pushed(), ElementsAre("S2C_Package_Update", "S2C_Package_Remove"));
}

TEST_F(ItemsTest, ACurrencyNeverGoesNegativeOrWraps) {
  player.AddRealMoney(30);
  player.AddEnergy(INT32_MAX);
  Pushed();
  // Asking for 50 of 30 gems takes none, and a sum past the type's range adds none; the exact 30
  // can still be taken afterwards.
  player.RemoveItem(kGems, 50);
  player.AddRealMoney(INT64_MAX);
  player.AddEnergy(1);
  EXPECT_THAT(Pushed(), IsEmpty());
  player.RemoveItem(kGems, 30);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_CurrencyChange"));
  EXPECT_EQ(player.GetItemNumber(kGems), 0);
}

TEST_F(ItemsTest, ChatCommands) {
  const struct {
    const char* text;
    bool isCommand;
    int32_t item;
    int64_t change;
  } cases[] = {
      {"#additem 1001", true, kOre, 1},
      {"#additem 1001 +5", true, kOre, 5},
      {"#additem 1001 five", false, kOre, 0},
      {"#additem 1001 5 5", false, kOre, 0},
      {"#additem  1001", false, kOre, 0},
      {"#additem 1001 2000000000", false, kOre, 0},
      {"#additem 1001 10", true, kOre, 10},
      {"#additem 1001 11", false, kOre, 0},
      {"#additem 1001 -3", false, kOre, 0},
      {"#additem 404 1", false, kOre, 0},
      {"#removeitem 1001 2", true, kOre, -2},
      {"#removeitem 1001 -5", false, kOre, 0},
      {"#removeitem 99990002 -2147483648", false, kGems, 0},
      {"#addcoin", true, kGold, 1},
      {"#addcoin 50", true, kGold, 50},
      {"#addcoin -5", true, kGold, 0},
      {"#addcoin 5 5", true, kGold, 1},
      {"#addmoney 9", true, kGems, 9},
      {"#ADDCOIN", false, kGold, 0},
      {"", false, kGold, 0},
  };
  // The cases share one player, so the removal of 2 ore lives on what earlier cases added. A text
  // can be taken as a command and still change nothing, as with -5 coins.
  for (const auto& [text, isCommand, item, change] : cases) {
    const int64_t before = player.GetItemNumber(item);
    EXPECT_EQ(GMCommand::Execute(player, text), isCommand) << text;
    EXPECT_EQ(player.GetItemNumber(item) - before, change) << text;
  }
}

TEST_F(ItemsTest, ARollFollowsTheWeightsAndStopsAtEachEntrysCap) {
  const auto addPicks = [](auto& list, int32_t picks, int32_t weight) {
    list.emplace_back().Time = picks;
    list.back().Weight = weight;
  };
  const auto addDrop = [](auto& list, int32_t itemId, int32_t weight, int32_t cap) {
    list.emplace_back().ItemId = itemId;
    list.back().Weight = weight;
    list.back().MaxNum = cap;
  };
  config::CfgItemBoxDropBase row;
  // Five picks are asked for, but ore may drop once, the shard twice, and wood has no weight, so a
  // roll ends after three.
  addPicks(row.DropNumMust, 5, 1);
  addDrop(row.DropItemMust, kOre, 90, 1);
  addDrop(row.DropItemMust, kWood, 0, 0);
  addDrop(row.DropItemMust, kShard, 10, 2);
  // No pick has weight 3 and one pick weight 1, so a sword comes in a quarter of the rolls. Its
  // cap of 0 does not hold it back.
  addPicks(row.DropNumRandom, 0, 3);
  addPicks(row.DropNumRandom, 1, 1);
  addDrop(row.DropItemRandom, kSword, 1, 0);

  int oreFirst = 0;
  int swords = 0;
  for (int roll = 0; roll < 1000; ++roll) {
    std::vector<int32_t> ids;
    for (const SPropData& drop : SDropRandGroup(context, row).GetDropItemList()) ids.push_back(drop.id());
    oreFirst += ids.at(0) == kOre;
    swords += static_cast<int>(std::erase(ids, kSword));
    ASSERT_THAT(ids, testing::UnorderedElementsAre(kOre, kShard, kShard));
  }
  // Ore has 90 of the 100 parts of the first pick, hence 900. The margins are about four standard
  // deviations, 9.5 for ore and 13.7 for swords.
  EXPECT_NEAR(oreFirst, 900, 40);
  EXPECT_NEAR(swords, 250, 50);
}

}  // namespace
}  // namespace emberwick::simserver
