// The passport as the client keeps it: level statuses from the held points, the claimable list and its dots, the
// buy and claim checks, and what the pushes change.
#include <gtest/gtest.h>

#include "features/gifts/gift_tables_test.h"
#include "features/gifts/passport/passport_achievement_mgr.h"
#include "features/gifts/passport/passport_feature.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/passport.h"
#include "support/time_zone.h"

namespace emberwick::gifts {
namespace {

using framework::Localize;
using testing::ElementsAre;
using testing::IsEmpty;
using Mgr = PassportAchievementMgr;

constexpr int32_t kPassport = Mgr::NORMAL_PASSPORT_ID;
constexpr int32_t kPoints = Mgr::ITEM_CURRENCY_TYPE_NORMAL_PASSPORT_POINT_ID;
// The group that the pushes name unless a test says otherwise. Levels of other groups must stay
// out of the passport's list.
constexpr int32_t kGroup = 5;

class PassportTest : public GiftTablesTest {
 protected:
  // Builds one passport with its levels, then registers the push handlers, so that a test's pushes
  // reach the manager by the same dispatch as any other message. The tables are set before Init,
  // so the manager starts from these rows.
  PassportTest() {
    std::vector<config::CfgPassportBase> passports(1);
    passports[0].Id = kPassport;
    passports[0].Payid = 2451;
    Tables().Set(config::TbPassportBase(std::move(passports)));
    std::vector<config::CfgPassportReward> levels;
    // Levels 1 to 3 need 100, 200 and 300 points. Level 9 sits in group 6 and needs none, so it
    // would show up as reached at once if the group were ignored.
    for (const auto& [id, group, need] : {std::tuple{1, kGroup, 100}, {2, kGroup, 200}, {3, kGroup, 300}, {9, 6, 0}}) {
      config::CfgPassportReward& row = levels.emplace_back();
      row.Id = id;
      row.Level = id;
      row.GroupId = group;
      row.NeedItem.Id = kPoints;
      row.NeedItem.Num = need;
    }
    Tables().Set(config::TbPassportReward(std::move(levels)));
    RegisterPassportPushHandlers(handlers);
    RegisterPassport(game::Features());
    Passports().Init();
    // Keeps each point event in order, so a test can check both that one came and that no other
    // did.
    framework::GameEventController::Instance().AddEvent(
        framework::EGameEventEnum::PassportPointUpdate,
        {this, [this](int32_t id, int32_t point) { points.emplace_back(id, point); }});
  }
  // The manager is a singleton that outlives the fixture, so it is disposed of here before the
  // next test sets it up again.
  ~PassportTest() override { Passports().Dispose(); }

  // Sends the whole state of the passport in one push. Status 1 opens it and 0 closes it.
  void PushData(int32_t status, int32_t point, int32_t group = kGroup, bool isBuy = false) {
    live::S2C_GetPassportData data;
    live::S2C_PassportInfo& info = *data.add_passportlist();
    info.set_id(kPassport);
    info.set_status(status);
    info.set_point(point);
    info.set_groupid(group);
    info.set_isbuy(isBuy ? 1 : 0);
    info.set_time(1'000);
    Push(data);
  }
  void PushPoints(int32_t point) {
    live::S2C_PassportPoint push;
    push.set_id(kPassport);
    push.set_point(point);
    Push(push);
  }
  static Mgr& Passports() { return Mgr::Instance(); }
  // Only valid while the passport is known to the manager, as the pointer is not tested.
  static PasssportAchievementData& Data() { return *Passports().GetPassportData(kPassport); }
  // In list order: 0 is a level not yet reached, 1 one that can be claimed, and 2 one that
  // SetRewardStatus has marked as claimed.
  static std::vector<int32_t> Statuses() {
    std::vector<int32_t> statuses;
    for (const auto& level : Data().GetRewards()) statuses.push_back(level.Status);
    return statuses;
  }
  // Asks the manager for the dot's path, so the tests stay independent of how it is spelled.
  static int32_t LevelDot(int32_t level) { return Dot(Passports().GetRedDotNameByRewardId(kPassport, level)); }

  std::vector<std::pair<int32_t, int32_t>> points;
};

TEST_F(PassportTest, PointsLightTheLevelsTheyReachAndTheirDotsWhileOpen) {
  PushData(1, 0);
  EXPECT_THAT(Statuses(), ElementsAre(0, 0, 0)) << "only the named group's levels";
  // 250 covers the needs of 100 and 200 but not 300, hence 1, 1, 0.
  PushPoints(250);
  // The pushed points also become the held number of the point item, which is what the level needs
  // are stated in.
  EXPECT_EQ(game::RolePlayerManager::Instance().GetPackageItemNumber(kPoints), 250);
  EXPECT_THAT(Statuses(), ElementsAre(1, 1, 0));
  EXPECT_THAT(Data().GetCanGetRewardIds(), ElementsAre(1, 2));
  EXPECT_EQ(LevelDot(1), 1);
  EXPECT_EQ(LevelDot(2), 1);
  EXPECT_EQ(LevelDot(3), 0);
  // One entry only: the full push before it raised no point event.
  EXPECT_THAT(points, ElementsAre(std::pair{kPassport, 250}));

  // A lower count never lowers a level.
  PushPoints(50);
  EXPECT_THAT(Statuses(), ElementsAre(1, 1, 0));
}

TEST_F(PassportTest, AClaimedFreePartIsClaimableAgainOnceThePassportIsBought) {
  PushData(1, 250);
  Passports().SetRewardStatus(kPassport, 1, 2);
  Passports().SetRewardStatus(kPassport, 2, 2);
  // Marking a level as claimed puts its dot out at once, although the claimable list is not worked
  // out again.
  EXPECT_EQ(LevelDot(1), 0);
  EXPECT_THAT(Data().GetCanGetRewardIds(), ElementsAre(1, 2)) << "stale until the next recompute";
  live::S2C_PassportBuy bought;
  bought.set_id(kPassport);
  Push(bought);
  EXPECT_TRUE(Passports().IsBuyPassport(kPassport));
  EXPECT_THAT(Data().GetCanGetRewardIds(), ElementsAre(1, 2));
  // The list reads the same before and after the buy, so it is the dots coming back on that show
  // the recompute.
  EXPECT_EQ(LevelDot(1), 1);
  EXPECT_EQ(LevelDot(2), 1);
}

TEST_F(PassportTest, AClosedPassportFillsItsListButLightsNothingAndRefusesClaimsAndBuys) {
  PushData(0, 300);
  EXPECT_THAT(Statuses(), ElementsAre(1, 1, 1));
  EXPECT_EQ(LevelDot(1), 0);
  // Three refusals, three toasts in the order of the calls. Passport 7 is in no table, so its
  // toast names the id instead of saying that it is closed.
  Passports().RequestGetReward(kPassport);
  Passports().RequestBuyPassport(kPassport);
  Passports().RequestBuyPassport(7);
  EXPECT_THAT(TakeTips(),
              ElementsAre(Localize("ui_passport_not_open"), Localize("ui_passport_not_open"), "找不到通行证Id:7"));
}

TEST_F(PassportTest, PushesWithAnErrorOrAnUnknownGroupChangeNothing) {
  PushData(1, 100);
  // Carries nothing but the error, so a handler that went on would work with a default id and
  // point.
  live::S2C_PassportPoint refused;
  refused.set_error(200454);
  Push(refused);
  // Same status and points as before, but no level row belongs to group 77, so the passport keeps
  // group 5 and its levels.
  PushData(1, 100, 77);
  EXPECT_EQ(Data().GroupId, kGroup);
  EXPECT_THAT(Statuses(), ElementsAre(1, 0, 0));
  EXPECT_THAT(points, IsEmpty());

  // Logout keeps the levels but clears what the server said.
  Passports().ClearData();
  EXPECT_THAT(Statuses(), ElementsAre(0, 0, 0));
  EXPECT_FALSE(Data().IsOpen());
  EXPECT_EQ(Data().Point, 0);
}

TEST_F(PassportTest, NothingToClaimShowsItsToastAndABoughtPassportIsNotBoughtAgain) {
  // Open and bought but with no points, so each request gets past the open check and stops at its
  // own reason.
  PushData(1, 0, kGroup, true);
  Passports().RequestGetReward(kPassport);
  Passports().RequestBuyPassport(kPassport);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_passport_unavailable_get"), Localize("ui_passport_already_buy")));
}

}  // namespace
}  // namespace emberwick::gifts

namespace emberwick::gifts {
namespace {

// The season's end less the server's now, in whole seconds truncated toward zero, whatever the device's zone: in
// July Berlin keeps summer time and Kolkata is half an hour off the hour, and neither moves the count.
TEST(PassportCountdown, CountsTheServersEndLessTheServersNowInAnyZone) {
  constexpr int64_t kJulyNoon = 1'783'080'000'000;  // 3 July 2026, 12:00 UTC.
  // Times are in milliseconds. 1,999 ms gives 1 second and -1,500 ms gives -1, not -2. An end of 0
  // gives -1,783,080,000, which still fits in 32 bits.
  const struct {
    int64_t end, now;
    int32_t left;
  } kCases[] = {
      {kJulyNoon + 3'600'000, kJulyNoon, 3600},
      {kJulyNoon + 1'999, kJulyNoon, 1},
      {kJulyNoon + 30LL * 86'400'000, kJulyNoon, 2'592'000},
      {kJulyNoon - 1'500, kJulyNoon, -1},
      {0, kJulyNoon, -1'783'080'000},
  };
  ScopedTimeZone device("UTC");
  // A count that went through local time on one side only would be off by 7,200 seconds in Berlin
  // and 19,800 in Kolkata.
  for (const char* zone : {"Europe/Berlin", "Asia/Kolkata", "UTC"}) {
    device.Set(zone);
    for (const auto& one : kCases) EXPECT_EQ(PassportLeftSeconds(one.end, one.now), one.left) << zone << " " << one.end;
  }
}

}  // namespace
}  // namespace emberwick::gifts
