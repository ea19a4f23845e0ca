#include "game/features/go_to.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/registries.h"
#include "game/features/feature_registry.h"
#include "game/kit/main_screen_params.h"
#include "game/tips/tips_system_manager.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::game {
namespace {

class GoToTest : public testing::Test {
 protected:
  ~GoToTest() override { FeatureRegistry::Instance().Dispose(); }
};

// The shared layer and the battle no longer name these screens; the features' registrations lead to the same ones.
TEST_F(GoToTest, EachWayInLeadsToTheScreenItAlwaysOpened) {
  app::RegisterFeatures();
  GoToTargets& targets = Features().GoTo();
  EXPECT_EQ(targets.PanelOf(UnlockDefine::PULLCARD_UNLOCK_ID), "UIPullCardPanel");
  EXPECT_EQ(targets.PanelOf(UnlockDefine::OFFLINE_REWARD_UNLOCK_ID), "UIOfflineRewardPanel");

  // The tips' pages of the main screen, numbered as the tables' go-to names have always been taken.
  constexpr std::pair<std::string_view, int32_t> kPages[] = {{"UIHeroListPanel", 1},
                                                             {"UIMainLevelPanel", 2},
                                                             {"UIDailyCopyMapPanel", 3},
                                                             {"UIActiveTreasureBoxPanel", 4},
                                                             {"UIPackagePanel", 5}};
  for (const auto& [panel, page] : kPages) {
    EXPECT_EQ(TipsSystemManager::GetMainPanelSubIndex(panel), page) << panel;
    EXPECT_EQ(MainScreenPagePanel(page), panel);
  }
  EXPECT_EQ(MainScreenPagePanel(kMenuHeroes), "UIHeroListPanel");
  EXPECT_EQ(MainScreenPagePanel(kMenuMainLevels), "UIMainLevelPanel");
  // A panel that a side button or a go-to opens is shown by itself, and the city is the shell's own page.
  for (const std::string_view panel : {"UIHeroMainPanel", "UIPullCardPanel", "UIQuestPanel", "UIMainPanel", ""}) {
    EXPECT_FALSE(TipsSystemManager::IsNeedMainPanelSub(panel)) << panel;
  }
  EXPECT_EQ(MainScreenPagePanel(kMenuCity), "");
}

TEST_F(GoToTest, ATargetIsClaimedOnceAndOneThatNoFeatureBringsOpensNothing) {
  GoToTargets targets;
  targets.Add(UnlockDefine::PULLCARD_UNLOCK_ID, "UIPullCardPanel");
  EXPECT_THROW(targets.Add(UnlockDefine::PULLCARD_UNLOCK_ID, "UIShopPanel"), std::logic_error);
  EXPECT_EQ(targets.PanelOf(UnlockDefine::PULLCARD_UNLOCK_ID), "UIPullCardPanel");
  EXPECT_EQ(targets.PanelOf(UnlockDefine::SHOP_UNLOCK_ID), "");
  EXPECT_FALSE(targets.Open(UnlockDefine::SHOP_UNLOCK_ID));

  // Without the features, no page is known: a queued page is dropped rather than opened by a name nobody shows.
  TipsSystemManager tips;
  tips.AddOpenPage(kMenuHeroes);
  EXPECT_FALSE(tips.HaveCheckOpenUI());
}

}  // namespace
}  // namespace emberwick::game
