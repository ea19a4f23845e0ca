// The treasure box against the real local server: what it refuses before asking, the tips of what the server
// refuses, the red dots of the keys and of the point reward, and the rewards that an opening hands to the screens.
#include "features/role_in_play.h"
#include "features/treasure_box/active_treasure_box_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "simserver/player/role_player.h"
#include "simserver/treasure_box/treasure_box_mgr.h"

namespace emberwick::treasure_box {
namespace {

using framework::Localize;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kGoldKey = ActiveTreasureBoxManager::GOLD_BOX_ID;
constexpr int32_t kSilverKey = ActiveTreasureBoxManager::SILVER_BOX_ID;

class TreasureBoxTest : public RoleInPlay {
 protected:
  void StartWith(int32_t goldKeys) {
    Start({.items = {{kGoldKey, goldKeys}}});
    Settle();
    framework::GameEventController::Instance().AddEvent(
        framework::EGameEventEnum::ActiveTreasureBoxOpenBox,
        {this, [this](const game::PropList& list) { opened.push_back(list); }});
  }

  static ActiveTreasureBoxManager& Boxes() { return ActiveTreasureBoxManager::Instance(); }
  static int32_t Dot(std::string_view path) { return game::RedDotManager::Instance().GetValue(path); }
  int32_t ServerPoints() {
    int32_t points = 0;
    run.Server().WithRole(kAccount,
                          [&](simserver::SRolePlayer& player) { points = simserver::TreasureBoxMgr(player).Point; });
    return points;
  }

  std::vector<game::PropList> opened;
};

TEST_F(TreasureBoxTest, TheKeysLightTheirBoxesAndThePointDotFollowsTheRewardInForce) {
  StartWith(13);
  const std::string gold = ActiveTreasureBoxManager::BoxRedDot(kGoldKey);
  const std::string silver = ActiveTreasureBoxManager::BoxRedDot(kSilverKey);
  const std::string point = ActiveTreasureBoxManager::kPointRedDot;
  EXPECT_EQ(Dot(gold), 1);
  EXPECT_EQ(Dot(silver), 0);
  EXPECT_EQ(Dot(point), 0);
  Grant(kSilverKey, 1);
  Settle();
  EXPECT_EQ(Dot(silver), 1);

  // Five openings earn exactly the first reward's 50 points.
  Boxes().RequestOpenBox(400101, 5);
  Settle();
  ASSERT_EQ(Boxes().Point, 50);
  EXPECT_EQ(Dot(point), 1);
  Boxes().RequestOpenBox(400101, 7);
  Settle();
  ASSERT_EQ(Boxes().Point, 120);

  // The 70 points left would pay the first reward again; the claim's answer moves the need to 100.
  Boxes().RequestGetReward(Boxes().GetRewardItem().Id());
  Settle();
  EXPECT_EQ(Boxes().Point, 70);
  EXPECT_EQ(Boxes().GetRewardItem().NeedPoint(), 100);
  EXPECT_EQ(Dot(point), 0);
  EXPECT_EQ(Dot(gold), 1) << "one key is left";
  Boxes().RequestOpenBox(400101, 1);
  Settle();
  EXPECT_EQ(Dot(gold), 0);
  EXPECT_EQ(Boxes().Point, 80);
  EXPECT_EQ(ServerPoints(), 80);
}

TEST_F(TreasureBoxTest, WhatIsRefusedShowsItsTipAndNoRewards) {
  StartWith(2);
  const struct {
    int32_t box, count;
    std::vector<std::string> tips;
  } cases[] = {
      {400101, -1, {Localize("active_treasurbox_exception")}},
      {404, 1, {}},
      {400102, 1, {Localize("active_treasurbox_item_not_enough", Localize("item_400102"))}},
      // These the server refuses: the client only checks that one opening is paid for.
      {400101, 3, {Localize("active_treasurbox_not_enough")}},
      {400101, 0, {Localize("active_treasurbox_exception")}},
  };
  for (const auto& each : cases) {
    Boxes().RequestOpenBox(each.box, each.count);
    Settle();
    EXPECT_EQ(TakeTips(), each.tips) << each.box << " x" << each.count;
  }
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(Boxes().Point, 0);

  Boxes().RequestOpenBox(400101, 2);
  Settle();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_GE(opened[0].size(), 2u) << "each opening rolls one pick or more";
  EXPECT_EQ(Boxes().Point, 20);
  EXPECT_EQ(Boxes().AddPoint, 20);
  Boxes().RequestGetReward(Boxes().GetRewardItem().Id());
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("active_treasurbox_point_enough")));
}

TEST_F(TreasureBoxTest, TheKeysHeldPayForWholeOpeningsOnly) {
  StartWith(25);
  const std::pair<int32_t, int32_t> needAndOpenings[] = {{1, 25}, {2, 12}, {25, 1}, {26, 0}, {0, 0}, {-3, 0}};
  for (const auto& [need, openings] : needAndOpenings) {
    config::CfgNeedItem key;
    key.Id = kGoldKey;
    key.Num = need;
    EXPECT_EQ(PaidOpenings(key), openings) << need;
  }
}

}  // namespace
}  // namespace emberwick::treasure_box
