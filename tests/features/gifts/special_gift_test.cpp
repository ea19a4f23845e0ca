// What the special-gift journey cannot see: the entry list's duplicates, lapsed and locked gifts on the strip, and a
// withdrawal while another screen is up.
#include "features/gifts/special/special_gift_manager.h"
#include "features/gifts/special/ui/ui_special_gift_module_view.h"
#include "features/gifts/special/ui/ui_special_gift_panel.h"
#include "features/role_in_play.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/time/time_info.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::UIMgr;
using testing::ElementsAre;

class SpecialGiftTest : public RoleInPlay {
 protected:
  // The end is the server's now plus the seconds in milliseconds, so a negative number makes a
  // gift that has already lapsed.
  static SpecialGiftPtr Gift(int32_t id, int64_t secondsLeft) {
    auto gift = std::make_shared<SpecialGiftData>();
    gift->Init(id, 0, framework::ClientTimeInfo::Instance().ServerNow() + secondsLeft * 1000, nullptr);
    return gift;
  }
  // Ids in the manager's own order, lapsed gifts included.
  static std::vector<int32_t> Stored() {
    std::vector<int32_t> ids;
    for (const SpecialGiftPtr& gift : RoleSpecialGift().GetGiftDatas()) ids.push_back(gift->GiftId);
    return ids;
  }
  // False both for a panel that is not found and for one that is hidden.
  static bool IsShown(const std::string& panel) {
    const framework::IUIPanel* found = UIMgr::Instance().FindPanel(panel);
    return found && found->IsShow();
  }
  static void Open(int32_t giftId) {
    SpecialGiftParams params;
    params.GiftId = giftId;
    UIMgr::Instance().ShowPanel<UISpecialGiftPanel>(params);
  }
};

TEST_F(SpecialGiftTest, ADuplicateInTheEntryListStopsTheStoringThereWithoutTheEvent) {
  Start();
  // Allowed before the call that logs it.
  run.AllowError("SpecialGiftManager AddGift Error, id = 5");
  SpecialGiftManager& manager = RoleSpecialGift();
  // Empties whatever the login brought, so that the ids below are the whole list.
  manager.ClearData();
  int inits = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::SpecialGiftDataInit, {this, [&] { ++inits; }});
  manager.InitAllData({Gift(5, 60), Gift(7, 60), Gift(5, 60), Gift(9, 60)});
  // The second 5 ends the run through the list: 5 and 7 stay stored, and 9 is never reached.
  EXPECT_THAT(Stored(), ElementsAre(5, 7));
  EXPECT_EQ(inits, 0);
  manager.InitAllData({Gift(11, 60)});
  // A list without duplicates raises the event, which also proves that the handler was listening
  // during the first call.
  EXPECT_EQ(inits, 1);
  // The handler holds a reference to the local count, so it has to go before the test returns.
  GameEventController::Instance().RemoveEventsOf(this);
}

TEST_F(SpecialGiftTest, TheStripFollowsTheGiftsAndLeavesOutThoseThatLapsed) {
  Start();
  Settle();
  SpecialGiftManager& manager = RoleSpecialGift();
  manager.ClearData();
  const UISpecialGiftModuleView* strip = SpecialGiftModule();
  ASSERT_NE(strip, nullptr);
  manager.AddGift(Gift(5, 60));
  manager.AddGift(Gift(7, -1));
  manager.AddGift(Gift(9, 60));
  // Read without settling, so the strip must follow within the call itself. Gift 7 ended a second
  // ago: it stays stored but is not drawn.
  EXPECT_THAT(strip->Shown(), ElementsAre(5, 9));
  EXPECT_THAT(Stored(), ElementsAre(5, 7, 9));
  manager.RemoveGift(5);
  EXPECT_THAT(strip->Shown(), ElementsAre(9));
}

TEST_F(SpecialGiftTest, AWithdrawalClosesAShownPanelAndLeavesAnyOtherScreenWhereItIs) {
  Start();
  run.AllowError("SpecialGiftManager RemoveGift Error, id = 404");
  SpecialGiftManager& manager = RoleSpecialGift();
  manager.AddGift(Gift(5, 60));
  manager.AddGift(Gift(7, 60));
  Open(7);
  Settle();
  manager.RemoveGift(5);  // Any gift closes it, whichever it shows.
  Settle();
  EXPECT_FALSE(IsShown("UISpecialGiftPanel"));
  EXPECT_TRUE(IsShown("UIMainPanel"));

  // From here the gift panel is closed and the package panel is up. A removal that closed the gift
  // panel regardless would bring the main panel back over it.
  UIMgr::Instance().HidePanel("UIMainPanel");
  UIMgr::Instance().ShowPanel("UIPackagePanel");
  Settle();
  manager.RemoveGift(7);
  // An id that was never added is logged and otherwise ignored.
  manager.RemoveGift(404);
  Settle();
  EXPECT_TRUE(IsShown("UIPackagePanel"));
  EXPECT_FALSE(IsShown("UIMainPanel"));
  EXPECT_EQ(manager.GetGiftData(7), nullptr);
}

}  // namespace
}  // namespace emberwick::gifts
