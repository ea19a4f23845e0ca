// What the first-gift journey cannot see: the once-a-day dot, buys refused before they leave, and a confirmation
// that arrives while another screen is up.
#include <chrono>

#include "features/gifts/first_gift/first_gift_manager.h"
#include "features/gifts/first_gift/ui/ui_first_gift_panel.h"
#include "features/role_in_play.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::gifts {
namespace {

using framework::Localize;
using framework::UIMgr;
using testing::ElementsAre;

class FirstGiftTest : public RoleInPlay {
 protected:
  static int32_t Dot() { return game::RedDotManager::Instance().GetValue(FirstGiftManager::kCanRewardDot); }
  static bool IsShown(const std::string& panel) {
    const framework::IUIPanel* found = UIMgr::Instance().FindPanel(panel);
    return found && found->IsShow();
  }
  int32_t Buys() const { return run.Server().ReceivedCount("C2S_FirstGift_Buy"); }
};

TEST_F(FirstGiftTest, TheDotLightsOnceADayUntilThePanelIsOpenedAndNeverWithoutAnOffer) {
  Start();
  FirstGiftManager& manager = RoleFirstGift();
  ASSERT_TRUE(manager.HaveAnyGift());
  EXPECT_EQ(Dot(), 1);  // Never clicked: 1970.
  manager.UpdateFirstClickTime();
  EXPECT_EQ(Dot(), 0);
  const int64_t stored = framework::LocallySaveData::Instance().GetLastClickFirstGiftTime();
  EXPECT_GT(stored, 0);
  manager.InitData(manager.GiftId());
  EXPECT_EQ(Dot(), 0);

  // A click stored yesterday lights it again at the next arrival; no offer puts it out whatever the date.
  framework::LocallySaveData::Instance().SetLastClickFirstGiftTime(stored - 864'000'000'000);
  manager.InitData(manager.GiftId());
  EXPECT_EQ(Dot(), 1);
  manager.InitData(0);
  EXPECT_FALSE(manager.HaveAnyGift());
  EXPECT_EQ(Dot(), 0);
}

TEST_F(FirstGiftTest, ABuyOfAnotherOrOfNoGiftIsRefusedBeforeItIsSent) {
  Start();
  FirstGiftManager& manager = RoleFirstGift();
  const int32_t offer = manager.GiftId();
  TakeTips();
  manager.RequestFirstGiftBuy(offer + 1);
  manager.InitData(0);
  manager.RequestFirstGiftBuy(0);
  Settle();
  EXPECT_THAT(TakeTips(),
              ElementsAre(Localize("ui_first_gift_buy_id_not_match"), Localize("ui_first_gift_already_buy")));
  EXPECT_EQ(Buys(), 0);
  EXPECT_EQ(manager.LastGiftId, 0);
}

TEST_F(FirstGiftTest, AConfirmationWhileAnotherScreenIsUpLeavesItThereAndMovesTheOfferOn) {
  Start();
  FirstGiftManager& manager = RoleFirstGift();
  const int32_t offer = manager.GiftId();
  UIMgr::Instance().HidePanel("UIMainPanel");
  UIMgr::Instance().ShowPanel("UIPackagePanel");
  Settle();
  manager.RequestFirstGiftBuy(offer);
  Settle();
  EXPECT_EQ(Buys(), 1);
  EXPECT_EQ(manager.LastGiftId, offer);
  EXPECT_NE(manager.GiftId(), offer);
  EXPECT_TRUE(IsShown("UIPackagePanel"));
  EXPECT_FALSE(IsShown("UIMainPanel"));
  EXPECT_FALSE(IsShown("UIFirstGiftPanel"));
}

}  // namespace
}  // namespace emberwick::gifts
