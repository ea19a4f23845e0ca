// The shop's tabs, whose pages arrive a little after they are chosen.
#include <gtest/gtest.h>

#include "drive/game_run.h"
#include "drive/widgets.h"
#include "features/shops/ui/ui_shop_panel.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::shops {
namespace {

using drive::FindWidget;
using framework::UIMgr;

class ShopScreensTest : public testing::Test {
 protected:
  ShopScreensTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
    run.Step(10);
  }

  static void Open(int32_t viewIndex) {
    UIParamsShopPanel params;
    params.viewIndex = viewIndex;
    UIMgr::Instance().ShowPanel<UIShopPanel>(params);
  }

  drive::GameRun run;
};

// A closed shop has no tab chosen, so that a page that arrives late, or one shown before, stays hidden.
TEST_F(ShopScreensTest, AClosedShopKeepsNoPageChosen) {
  Open(UIShopPanelView::kRechargeTab);
  ASSERT_TRUE(run.StepUntil([] { return FindWidget("UIShopPanel/RechargePanelView") != nullptr; }, 5));
  UIMgr::Instance().HidePanel<UIShopPanel>();
  run.StepSeconds(1);
  // A tab that the shop does not have selects none.
  Open(7);
  run.StepSeconds(1);
  EXPECT_EQ(FindWidget("UIShopPanel/RechargePanelView"), nullptr);
}

TEST_F(ShopScreensTest, TheGemTabOpensOnlyWhenAskedForAndTheNextOpeningIsTheDailyTab) {
  Open(UIShopPanelView::kRechargeTab);
  EXPECT_TRUE(run.StepUntil([] { return FindWidget("UIShopPanel/Pack1") != nullptr; }, 5));
  UIMgr::Instance().HidePanel<UIShopPanel>();
  UIMgr::Instance().ShowPanel<UIShopPanel>();
  EXPECT_TRUE(run.StepUntil([] { return FindWidget("UIShopPanel/Offer1") != nullptr; }, 5));
  EXPECT_EQ(FindWidget("UIShopPanel/RechargePanelView"), nullptr);
}

}  // namespace
}  // namespace emberwick::shops
