// Opening treasure boxes, their must drops, and the chain of point rewards.
#include "config/generated/items.h"
#include "engine/base/files.h"
#include "protocol/legacy/card_pulls.h"
#include "simserver/account/account_mgr.h"
#include "simserver/player/role_player.h"
#include "simserver/request_errors.h"
#include "simserver/small_content.h"
#include "simserver/treasure_box/treasure_box_mgr.h"

#include <gmock/gmock.h>

namespace emberwick::simserver {
namespace {

using namespace small;
using Service = SActiveTreasureBoxManagerService;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int32_t kBox = 1;        // Two ore an opening, 5 points; every third opening is a must drop.
constexpr int32_t kEveryBox = 2;   // One ore; OpenCountMustDrop 1.
constexpr int32_t kAlwaysBox = 3;  // One ore; OpenCountMustDrop 0.
constexpr int32_t kDearBox = 4;    // 300 million ore an opening, which ten openings cannot count in 32 bits.
// The two drops give different items, so the item ids that an opening returns tell which drop was
// rolled.
constexpr int32_t kNormal = kGold;
constexpr int32_t kMust = kHeroExp;

// NormalDrop and MustDrop name the drop rows 1 and 2 that BoxContent makes, so the boxes differ
// just in price and in how often the must drop comes.
config::CfgActiveTreasureBox Box(int32_t id, int32_t cost, int32_t mustEvery) {
  config::CfgActiveTreasureBox row;
  row.Id = id;
  row.OpenAddPoint = 5;
  row.OpenNeedItem.Id = kOre;
  row.OpenNeedItem.Num = cost;
  row.NormalDrop = 1;
  row.MustDrop = 2;
  row.OpenCountMustDrop = mustEvery;
  return row;
}

config::CfgActiveTreasureBoxDrop Drop(int32_t id, int32_t itemId) {
  config::CfgActiveTreasureBoxDrop row;
  row.Id = id;
  row.DropNumMust = {{1, 1}};
  row.DropItemMust = {{itemId, 1, 1}};
  return row;
}

// Rewards 1 and 2 need 10 and 20 points and pay 3 and 4 wood; 2 ends the chain.
config::CfgActiveTreasureBoxReward Reward(int32_t id, int32_t next, int32_t need) {
  config::CfgActiveTreasureBoxReward row;
  row.Id = id;
  row.NextId = next;
  row.NeedPoint = need;
  row.RewardItem.Id = kWood;
  row.RewardItem.Num = id + 2;
  return row;
}

config::CfgItemBase Item(int32_t id, int32_t type, int32_t cap) {
  config::CfgItemBase row;
  row.Id = id;
  row.ItemType = type;
  row.OverlapMax = cap;
  return row;
}

// Only what a role needs to open boxes.
const ServerContent& BoxContent() {
  // Built on the first call and shared by the tests after it, so no test may change it.
  static ServerContent content;
  if (content.Tables.IsLoaded<config::TbActiveTreasureBox>()) return content;
  // The string is built by count, because a literal holding just a zero character would convert to
  // an empty string. Each table asked for is loaded from that one byte, and the four Set calls
  // then replace the ones that the boxes use.
  content.Tables.Load([](std::string_view) { return std::string(1, '\0'); });
  content.Tables.Set(
      config::TbItemBase({Item(kGold, 11, 999999), Item(kHeroExp, 11, 999999), Item(kOre, 3, 10), Item(kWood, 3, 10)}));
  content.Tables.Set(config::TbActiveTreasureBox(
      {Box(kBox, 2, 3), Box(kEveryBox, 1, 1), Box(kAlwaysBox, 1, 0), Box(kDearBox, 300'000'000, 3)}));
  content.Tables.Set(config::TbActiveTreasureBoxDrop({Drop(1, kNormal), Drop(2, kMust)}));
  content.Tables.Set(config::TbActiveTreasureBoxReward({Reward(1, 2, 10), Reward(2, 0, 20)}));
  return content;
}

// Members are built in the order they are declared: the context needs the folder and the clock,
// the role manager needs the context, and the role comes from the manager. Moving one above what
// it uses would read an object not yet built.
class TreasureBoxTest : public testing::Test {
 protected:
  static Clock SteppedClock() {
    Clock clock;
    clock.StartStepping(1'704'067'200'000, 8 * 3600);
    return clock;
  }

  // The items that an open gave, in order; empty when it was refused.
  std::vector<int32_t> Open(int32_t boxId, int32_t count) {
    const legacy::S2C_ActiveTreasureBoxOpenBox reply = Service::OpenBox(player, boxId, count);
    error = reply.error();
    std::vector<int32_t> items;
    for (const auto& item : reply.itemlist()) items.push_back(item.itemid());
    return items;
  }
  // A box that the role does not list gives -1, to keep it apart from a listed box at 0.
  int32_t OpenCount(int32_t boxId) { return boxes().GetItem(boxId) ? boxes().GetItem(boxId)->OpenCount : -1; }
  SActiveTreasureBoxMgr& boxes() { return TreasureBoxMgr(player); }
  // Takes the messages out of the role's outbox, so a second call sees what was sent since the
  // first.
  std::vector<std::string_view> Pushed() {
    std::vector<std::string_view> names;
    for (const auto& message : player.TakeOutbox()) names.push_back(protocol::TypeOf(*message).name);
    return names;
  }

  files::TemporaryFolder folder;
  Clock clock = SteppedClock();
  ServerContext context{BoxContent(), clock, Random(1), folder.Path(), PasswordStrength::ForTests};
  SRolePlayerMgr players{context};
  SRolePlayer& player = *players.GetPlayerFromDB(players.CreatePlayer(7).Id());
  int32_t error = 0;
};

TEST_F(TreasureBoxTest, EverySoManyOpeningsOfABoxRollTheMustDropAcrossRequests) {
  player.AddItem(kOre, 30, false);
  // Puts the box in the role with one opening already counted, so the request of five begins in
  // mid-cycle and shows that the count carries over; each third opening puts it back to 0.
  boxes().AddBoxItem([] {
    SActiveTreasureBoxItem item;
    item.InitWithCfg(BoxContent().Tables.TbActiveTreasureBox().Get(kBox));
    item.SetOpenCount(1);
    return item;
  }());
  // Openings 2 and 3 of the cycle, then 1, 2, 3.
  EXPECT_THAT(Open(kBox, 5), ElementsAre(kNormal, kMust, kNormal, kNormal, kMust));
  EXPECT_EQ(OpenCount(kBox), 0);
  EXPECT_THAT(Open(kBox, 1), ElementsAre(kNormal));
  EXPECT_EQ(OpenCount(kBox), 1);
  EXPECT_EQ(player.GetItemNumber(kOre), 30 - 12);

  // A must count of 1 and one of 0 act alike: every opening rolls the must drop and the count
  // stays 0.
  for (const int32_t box : {kEveryBox, kAlwaysBox}) {
    EXPECT_THAT(Open(box, 3), ElementsAre(kMust, kMust, kMust)) << box;
    EXPECT_EQ(OpenCount(box), 0) << box;
  }
}

TEST_F(TreasureBoxTest, ARefusedOpenTakesNothing) {
  player.AddItem(kOre, 5, false);
  // Clears what adding the ore sent, so that the check for no messages sees the refused opens
  // alone.
  player.TakeOutbox();
  // The rows show the order of the checks. A bad count is refused before the box is looked up, as
  // 404 with -1 gives 1001 and not 1002, and the price comes last. The rows with kBox and a bad
  // count must stand before kBox x3, which lists the box and turns its -1 into 0. For kDearBox, 10
  // x 300 million is 3,000,000,000; wrapped to 32 bits it would be negative, and 5 ore would seem
  // enough.
  const struct {
    int32_t box, count, error;
    bool isListed;
  } cases[] = {
      {kBox, 0, 1001, false},
      {404, -1, 1001, false},
      {kBox, 11, kInvalidRequest, false},
      {kBox, INT32_MAX, kInvalidRequest, false},
      {404, 1, 1002, false},
      {kBox, 3, 1003, true},
      {kDearBox, 10, 1003, true},
  };
  for (const auto& each : cases) {
    EXPECT_THAT(Open(each.box, each.count), ElementsAre()) << each.box << " x" << each.count;
    EXPECT_EQ(error, each.error) << each.box << " x" << each.count;
    EXPECT_EQ(OpenCount(each.box), each.isListed ? 0 : -1) << each.box << " x" << each.count;
  }
  EXPECT_EQ(player.GetItemNumber(kOre), 5);
  EXPECT_EQ(boxes().Point, 0);
  EXPECT_THAT(Pushed(), ElementsAre());
  // A refused open still lists the box, with no openings.
  const auto state = Service::InitRolePlayer(player);
  ASSERT_EQ(state.boxiteminfo_size(), 2);
  EXPECT_EQ(state.boxiteminfo(0).id(), kBox);
  EXPECT_EQ(state.boxiteminfo(0).alreadybuycount(), 0);
}

TEST_F(TreasureBoxTest, AnOpenPushesThePointsBeforeItsRewardsAreListedAndIsReported) {
  std::vector<ProgressEvent> heard;
  context.progress.Subscribe([&](SRolePlayer&, const ProgressEvent& event) { heard.push_back(event); });
  player.AddItem(kOre, 4, false);
  player.TakeOutbox();
  ASSERT_THAT(Open(kBox, 2), ElementsAre(kNormal, kNormal));
  EXPECT_EQ(error, 0);
  const auto outbox = player.TakeOutbox();
  ASSERT_FALSE(outbox.empty());
  EXPECT_EQ(protocol::TypeOf(*outbox[1]).name, "S2C_ActiveTreasureBoxPointUpdate") << "after the keys went";
  EXPECT_EQ(static_cast<const legacy::S2C_ActiveTreasureBoxPointUpdate&>(*outbox[1]).point(), 10);
  EXPECT_EQ(boxes().Point, 10);
  // One event for the whole request, with its two openings and their points added up.
  EXPECT_THAT(heard, ElementsAre(ProgressEvent(progress::BoxOpened{.boxId = kBox, .count = 2, .points = 10})));
}

TEST_F(TreasureBoxTest, PointRewardsAreClaimedInTurnAndTheLastOneAgainAndAgain) {
  // The pair is the error and the reward that is current after the claim; a refusal gives 0 for
  // the second.
  const auto claim = [&](int32_t id) {
    const auto reply = Service::GetPointReward(player, id);
    return std::pair{reply.error(), reply.rewardid()};
  };
  EXPECT_EQ(boxes().PointRewardId, 1) << "a new role starts at the first reward";
  Service::SetPoint(player, 9);
  EXPECT_EQ(claim(1), std::pair(1002, 0));
  Service::AddPoint(player, 60);
  EXPECT_EQ(claim(2), std::pair(1003, 0)) << "not the current one, though the points would do";
  EXPECT_EQ(claim(99), std::pair(1003, 0));
  player.TakeOutbox();

  // From 69 points reward 1 takes 10 and moves the chain to reward 2. That one has no next, so it
  // stays current and takes 20 twice, 59 to 39 to 19, until 19 is short of 20.
  EXPECT_EQ(claim(1), std::pair(0, 2));
  EXPECT_THAT(Pushed(), ElementsAre("S2C_ActiveTreasureBoxPointUpdate", "S2C_Package_Add"));
  EXPECT_EQ(claim(2), std::pair(0, 2));
  EXPECT_EQ(claim(2), std::pair(0, 2));
  EXPECT_EQ(claim(2), std::pair(1002, 0));
  EXPECT_EQ(boxes().Point, 69 - 10 - 20 - 20);
  EXPECT_EQ(player.GetItemNumber(kWood), 3 + 4 + 4);

  // The number is widened before it is multiplied, as four times INT32_MAX does not fit in 32
  // bits.
  Service::AddPoint(player, int64_t{INT32_MAX} * 4);
  EXPECT_EQ(boxes().Point, INT32_MAX) << "the balance stops at the largest it holds";
}

TEST_F(TreasureBoxTest, TheBoxesAndTheChainAreSavedAndLoaded) {
  // Of 6 ore the two openings take 4. Their 10 points go whole on reward 1, so the role is saved
  // with 0 points, reward 2 current and two openings of three.
  player.AddItem(kOre, 6, false);
  ASSERT_THAT(Open(kBox, 2), ElementsAre(kNormal, kNormal));
  ASSERT_EQ(Service::GetPointReward(player, 1).error(), 0);
  players.SavePlayer(player);
  SRolePlayer& loaded = *players.GetPlayerFromDB(player.Id());
  EXPECT_EQ(TreasureBoxMgr(loaded).Point, 0);
  EXPECT_EQ(TreasureBoxMgr(loaded).PointRewardId, 2);
  ASSERT_TRUE(TreasureBoxMgr(loaded).GetItem(kBox));
  EXPECT_EQ(TreasureBoxMgr(loaded).GetItem(kBox)->OpenCount, 2);

  // A box that the tables no longer know is dropped, and a chain that never began starts at its first reward.
  SActiveTreasureBoxMgr fresh(player);
  fresh.LoadData(
      {.Point = 3, .PointRewardId = 0, .Items = {{.Id = 404, .OpenCount = 1}, {.Id = kBox, .OpenCount = 2}}});
  EXPECT_EQ(fresh.PointRewardId, 1);
  EXPECT_EQ(fresh.GetItemList().size(), 1u);
  EXPECT_EQ(fresh.GetDBData().Items.front().OpenCount, 2);
}

}  // namespace
}  // namespace emberwick::simserver
