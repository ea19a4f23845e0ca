/*
 * Sends a role's item requests to the local server and checks replies, pushes and stacks held:
 * levelling a hero, wearing and taking off equipment, merging it, and opening boxes. A worn piece
 * leaves the package and lives in the hero's slot, so Held and StackIds do not see it, while
 * LastWorn reads it from the latest slot push. Most tests start through EnterWith, which sets the
 * hero's id that later requests need. Refused requests are tried first, and the amounts after the
 * valid one show that they cost nothing.
 */
#include "localserver/requests.h"
#include "localserver/server_fixture.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;

class BelongingsTest : public ServerTest {
 protected:
  // Remembers the first hero and then drops the pushes of the login, so that later checks see just
  // what the test's own requests caused.
  void EnterWith(const std::vector<RolePreset::Item>& items) {
    Enter({.items = items});
    hero = ash->Last<live::S2C_HeroData>().herolist(0).id();
    ash->pushes.clear();
  }

  // Takes the first stack of the item in the package; `at` throws if there is none, so a piece
  // that is already worn cannot be passed.
  int32_t Wear(int32_t itemId) {
    return ash->Call(ask::Equip<live::C2S_HeroEquipOn>(hero, StackIds(itemId).at(0))).error();
  }
  // Valid only after a slot push has arrived, and it describes the slot changed last, whichever
  // that was.
  live::ItemInfo LastWorn() { return ash->Last<live::S2C_HeroEquipSlotInfo>().slotinfo().iteminfo(); }

  int64_t hero = 0;
};

TEST_F(BelongingsTest, AHerosPushesComeBeforeTheReplyThatNamesIt) {
  EnterWith({{kGold, 100}, {kHeroExp, 50}, {kOre, 2}});
  const auto reply = ash->Call(ask::About<live::C2S_HeroLevelUpgrade>(hero));
  EXPECT_EQ(std::tuple(reply.error(), reply.heroid(), reply.herocfgid()), std::tuple(0, hero, 1));
  // Read without waiting after the reply, so the push must already have arrived by then.
  EXPECT_EQ(ash->Last<live::S2C_HeroInfo>().level(), 2);
}

TEST_F(BelongingsTest, AFullPackageTakesNoPieceOffAHero) {
  server->CreateAccount("ash", "secret");
  server->WithRole("ash", [&](SRolePlayer& player) {
    simserver::DBPackageData package;
    // Fills the package to its last slot with separate swords, numbered from 1 so that the test
    // can name one.
    for (int64_t id = 1; id <= int64_t{simserver::SItemManager::kMaxStacks}; ++id) {
      package.Items.push_back({id, kSword, 0, 1});
    }
    player.PackageMgr().LoadData(package);
  });
  ash = Connect();
  ash->Enter("ash");
  const int64_t hero = ash->Last<live::S2C_HeroData>().herolist(0).id();
  EXPECT_EQ(ash->Call(ask::Equip<live::C2S_HeroEquipOn>(hero, 1)).error(), 0);
  // Wearing a sword freed one slot and the cap takes it, so the sword has nowhere to go when it is
  // taken off.
  server->Grant("ash", kCap, 1);
  EXPECT_EQ(ash->Call(ask::Equip<live::C2S_HeroEquipOff>(hero, 1)).error(), ErrorCode::ERR_PackageNotEnoughSlot);
  EXPECT_EQ(StackIds(kSword).size(), simserver::SItemManager::kMaxStacks - 1);
}

TEST_F(BelongingsTest, WornItemsLeaveThePackageAndComeBack) {
  EnterWith({{kSword, 1}, {kFineSword, 1}, {kBow, 1}, {kCap, 2}, {kOre, 1}});
  EXPECT_EQ(Wear(kOre), ErrorCode::ERR_ItemNotEquipType);
  EXPECT_EQ(Wear(kBow), ErrorCode::ERR_EquipSlotRoleTypeNotMatch);
  EXPECT_EQ(Wear(kSword), 0);
  EXPECT_EQ(ash->Last<live::S2C_HeroEquipSlotInfo>().slotinfo().partid(), 1);
  EXPECT_EQ(Held(kSword), 0);

  EXPECT_EQ(ash->Call(ask::About<live::C2S_HeroOneKeyEquipOn>(hero)).error(), 0);
  // The fine sword replaced the worn one, which came back to the package; one of the two caps is
  // worn, and the bow stays because it does not suit the hero's role.
  EXPECT_THAT((std::vector{Held(kSword), Held(kFineSword), Held(kBow), Held(kCap)}), ElementsAre(1, 0, 1, 1));
  EXPECT_NE(ash->Call(ask::About<live::C2S_HeroOneKeyEquipOn>(hero)).error(), 0) << "nothing is better";

  // The cap was put on last, so LastWorn gives its id. The request is kept because the same one is
  // sent again to an empty slot.
  const auto takeOffCap = ask::Equip<live::C2S_HeroEquipOff>(hero, LastWorn().id());
  EXPECT_EQ(ash->Call(takeOffCap).error(), 0);
  EXPECT_EQ(ash->Call(takeOffCap).error(), ErrorCode::ERR_EquipSlotEmpty);
  EXPECT_EQ(ash->Call(ask::About<live::C2S_HeroOneKeyEquipOff>(hero)).error(), 0);
  EXPECT_THAT((std::vector{Held(kFineSword), Held(kCap)}), ElementsAre(1, 2));
}

TEST_F(BelongingsTest, AMergeTakesThreeDistinctPiecesOfWhichOnlyTheBaseMayBeWorn) {
  EnterWith({{kSword, 3}, {kBow, 3}});
  Wear(kSword);
  const int64_t worn = LastWorn().id();
  // Read after one sword was put on, so these are the two left in the package.
  const auto swords = StackIds(kSword);
  const auto bows = StackIds(kBow);
  // A merge needs a base and two other pieces. A material named twice counts once, and so the base
  // does not count among its own materials; a worn piece is not found as a material, though it may
  // be the base.
  const std::pair<live::C2S_HeroEquipCompose, int32_t> refused[] = {
      {ask::Merge(404, swords), ErrorCode::ERR_ItemComposeBaseItemNotFound},
      {ask::Merge(worn, {swords[0]}), ErrorCode::ERR_ItemComposeItemNotEnough},
      {ask::Merge(worn, {swords[0], swords[0]}), ErrorCode::ERR_ItemComposeItemNotEnough},
      {ask::Merge(swords[0], swords), ErrorCode::ERR_ItemComposeItemNotEnough},
      {ask::Merge(swords[0], {swords[1], worn}), ErrorCode::ERR_ItemComposeMaterialItemNotFound},
      {ask::Merge(worn, {swords[0], bows[0]}), ErrorCode::ERR_ItemComposeMaterialItemNotMatch},
      {ask::Merge(bows[0], {bows[1], bows[2]}), ErrorCode::ERR_ItemCompose_IdInvalid},
  };
  for (const auto& [request, error] : refused) EXPECT_EQ(ash->Call(request).error(), error);

  EXPECT_EQ(ash->Call(ask::Merge(worn, swords)).rewarditem().at(0).itemid(), kFineSword);
  // The result takes the place of the worn base in the hero's slot, which is why the package holds
  // neither kind of sword.
  EXPECT_EQ(LastWorn().itemid(), kFineSword);
  EXPECT_EQ(Held(kSword) + Held(kFineSword), 0);
}

TEST_F(BelongingsTest, MergingEverythingLeavesTheRemainder) {
  EnterWith({{kSword, 8}});
  // Three swords make one fine sword: 8 give 2 and leave 2, too few for the second call.
  EXPECT_EQ(ash->Call(live::C2S_HeroEquipOneKeyCompose()).rewarditem().at(0).count(), 2);
  EXPECT_THAT((std::vector{Held(kSword), Held(kFineSword)}), ElementsAre(2, 2));
  EXPECT_EQ(ash->Call(live::C2S_HeroEquipOneKeyCompose()).error(), ErrorCode::ERR_ItemComposeItemNotEnough);
}

TEST_F(BelongingsTest, UsingItemsDebitsAcrossStacksAndGivesWhatTheReplyLists) {
  EnterWith({{kChest, 5}, {kHourglass, 2}});
  const int64_t chests = StackIds(kChest)[0];
  for (const int32_t count : {0, -1, 6, INT32_MAX}) EXPECT_NE(ash->Call(ask::Use(chests, kChest, 4, count)).error(), 0);
  EXPECT_NE(ash->Call(ask::Use(chests, kChest, 12, 1)).error(), 0);
  EXPECT_NE(ash->Call(ask::Use(chests, kHourglass, 12, 1)).error(), 0);
  EXPECT_TRUE(ash->pushes.empty());

  const auto reply = ash->Call(ask::Use(chests, kChest, 4, 4));
  // The role held none of these items before, so the amounts held now must equal what the reply
  // lists.
  for (const auto& item : reply.itemlist()) EXPECT_EQ(Held(item.itemid()), item.count());
  // Each chest gives 10 gold and either 2 ore or 1 shard. Halving the ore makes every chest add 1
  // to the sum whichever was drawn, so four chests give 4.
  EXPECT_THAT((std::vector{Held(kChest), Held(kGold), Held(kOre) / 2 + Held(kShard)}), ElementsAre(1, 40, 4));
  EXPECT_THAT(ash->TakePushNames(), testing::Not(testing::Contains("S2C_GetItemList")));

  ash->Call(ask::Use(StackIds(kHourglass)[0], kHourglass, 12, 2));
  EXPECT_EQ(Held(kGold), 40 + 60);
}

TEST_F(BelongingsTest, AChoiceBoxGrantsExactlyThePicks) {
  EnterWith({{kChoice, 5}});
  const int64_t box = StackIds(kChoice)[0];
  // The picks must add up to between 1 and the 5 boxes held, with no negative row: 9 - 5 = 4 would
  // fit by its sum alone. In the last row the sum is 2^32 + 1, which would wrap to 1 in 32 bits.
  const ask::Amounts refused[] = {
      {}, {{kGems, 1}}, {{kOre, 6}}, {{kOre, 9}, {kShard, -5}}, {{kOre, INT32_MAX}, {kShard, INT32_MAX}, {kOre, 3}}};
  for (const auto& picks : refused) EXPECT_GT(ash->Call(ask::Choose(box, picks)).error(), 200000);
  EXPECT_EQ(ash->Call(ask::Choose(box, {{kOre, 3}, {kShard, 1}})).itemlist_size(), 2);
  // Four picks use up four of the five boxes; a pick of ore gives 3 and a pick of shards 2, so 3 *
  // 3 = 9 and 1 * 2 = 2.
  EXPECT_THAT((std::vector{Held(kChoice), Held(kOre), Held(kShard)}), ElementsAre(1, 9, 2));
}

}  // namespace
}  // namespace emberwick::localserver
