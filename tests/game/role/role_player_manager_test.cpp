// The role hub takes the game's managers through its start, the role's entry, logout and the application's end, each
// in its own fixed order, and the start-up chain starts three features' managers at their own points.
#include "game/role/role_player_manager.h"

#include <gmock/gmock.h>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/login/login_mgr.h"
#include "app/registries.h"
#include "app/states/game_state.h"
#include "config/configure_manager.h"
#include "config/generated/general.h"
#include "engine/base/clock.h"
#include "features/campaign/offline_reward_mgr.h"
#include "framework/core/text/filter_helper.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "game/features/feature_registry.h"
#include "protocol/live/main_levels.h"
#include "protocol/live/role.h"
#include "support/scripted_login.h"

namespace emberwick::game {
namespace {

using app::GameStateEnum;
using app::GameStateMachine;

const std::vector<std::string> kInit = {
    "DailyLimitShopManager", "PayRechargeManager",  "HeroManager",        "RolePlayerDispatcher",   "QuestManager",
    "OfflineRewardMgr",      "PullCardManager",     "GuideManager",       "SceneGuideManager",      "FriendManager",
    "MailBoxManager",        "FirstGiftManager",    "GrowthGiftManager",  "SpecialGiftManager",     "MonthCardManager",
    "DailyGoalManager",      "DailyCopyMapManager", "FeedBackManager",    "PassportAchievementMgr", "PackageManager",
    "SevenDayMgr",           "GiftCodeManager",     "CherishGiftManager", "GameAnnouncement",
};
// The tenth request is the pull cards' dispatcher's, and the saved volumes come last.
const std::vector<std::string> kEnterGame = {
    "FirstGiftManager",    "MonthCardManager",         "SpecialGiftManager", "DailyGoalManager",
    "DailyCopyMapManager", "ActiveTreasureBoxManager", "OfflineRewardMgr",   "PullCardManager",
    "MailBoxManager",      "PassportAchievementMgr",   "AudioManager",
};
// The package manager's step is its items' ClearData.
const std::vector<std::string> kLogout = {
    "RedDotManager",     "DailyLimitShopManager",  "PayRechargeManager", "OfflineRewardMgr", "PullCardManager",
    "GuideManager",      "SceneGuideManager",      "FriendManager",      "MailBoxManager",   "FirstGiftManager",
    "GrowthGiftManager", "SpecialGiftManager",     "MonthCardManager",   "DailyGoalManager", "DailyCopyMapManager",
    "FeedBackManager",   "PassportAchievementMgr", "HeroManager",        "SevenDayMgr",      "QuestManager",
    "PackageManager",    "GiftCodeManager",        "CherishGiftManager", "MainLevelManager", "ActivityManager",
};
// No package manager, and the announcements before the cherished gifts.
const std::vector<std::string> kDispose = {
    "DailyLimitShopManager", "PayRechargeManager",  "HeroManager",        "RolePlayerDispatcher",   "QuestManager",
    "OfflineRewardMgr",      "PullCardManager",     "GuideManager",       "SceneGuideManager",      "FriendManager",
    "MailBoxManager",        "FirstGiftManager",    "GrowthGiftManager",  "SpecialGiftManager",     "MonthCardManager",
    "DailyGoalManager",      "DailyCopyMapManager", "FeedBackManager",    "PassportAchievementMgr", "SevenDayMgr",
    "GiftCodeManager",       "GameAnnouncement",    "CherishGiftManager",
};

// What the start-up chain had done when it started one of its feature managers.
struct ChainAt {
  std::string manager;
  bool hubStarted = false;
  bool clickSoundSet = false;
  bool keywordsLoaded = false;
};

class RoleHubTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::Main().StartStepping(0);
    AnswerLogin(server);

    framework::UIClickSound::OnClick = {};
    framework::FilterHelper::Instance().LoadDictionary(std::vector<config::CfgKeywords>{});
    app::RegisterFeatures();
    Features().Watch([this](Step step, const ManagerId& manager) {
      if (step == Step::Update) return;
      called[static_cast<size_t>(step)].push_back(manager.Name());
      if (step != Step::Boot) return;
      const auto& keywords = config::ConfigureManager::CfgTable().TbKeywords().DataList();
      std::string filtered;
      const RolePlayerManager* hub = RolePlayerManager::Existing();
      chain.push_back({.manager = manager.Name(),
                       .hubStarted = hub && hub->IsStarted(),
                       .clickSoundSet = static_cast<bool>(framework::UIClickSound::OnClick),
                       .keywordsLoaded = !keywords.empty() && framework::FilterHelper::Instance().Filter(
                                                                  keywords[0].Key, filtered, 1, true)});
    });
    game.emplace(app::LaunchOptions{
        .server = platform::ServerAddress{"127.0.0.1", server.Port(), server.Port(), server.Port()}});
    Run(2);
    ASSERT_TRUE(GameStateMachine::Instance().IsIn(GameStateEnum::Login));
  }

  void Run(double seconds = 0.5) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
      server.Poll();
      game->GetWorld().StepFrames();
    }
  }

  void Enter() {
    app::LoginMgr::Instance().Login("ashen", "hunter");
    Run();
    live::S2C_EnterGame entry;
    entry.mutable_roledata()->set_roleid(7);
    server.Push(entry);
    Run();
    ASSERT_TRUE(GameStateMachine::Instance().IsIn(GameStateEnum::Game_Play));
  }

  std::vector<std::string> Take(Step step) { return std::exchange(called[static_cast<size_t>(step)], {}); }

  // The first requests that the scripted server leaves unanswered.
  console::Capture log;
  ScriptedServer server;
  std::array<std::vector<std::string>, kStepCount> called;
  std::vector<ChainAt> chain;
  std::optional<app::Application> game;
};

TEST_F(RoleHubTest, StartEntryLogoutAndExitTakeTheManagersInTheirFixedOrders) {
  EXPECT_EQ(Take(Step::Init), kInit);
  EXPECT_FALSE(RolePlayerManager::Instance().RandomName().empty()) << "the name parts are copied at the end";

  Enter();
  EXPECT_THAT(Take(Step::LoadRole), testing::ElementsAre("ActivityManager"));
  EXPECT_EQ(Take(Step::EnterGame), kEnterGame);
  app::LoginMgr::Instance().Logout();
  EXPECT_EQ(Take(Step::Logout), kLogout);

  // Another account: the managers stay, the first requests go again.
  Enter();
  EXPECT_EQ(Take(Step::EnterGame), kEnterGame);
  EXPECT_TRUE(Take(Step::Init).empty());

  // The application's end disposes of the hub before the singletons go.
  game.reset();
  EXPECT_EQ(Take(Step::Dispose), kDispose);
}

// The main levels start right after the hub, the treasure box after the click sound is set, the chat last, after the
// keyword filter was loaded.
TEST_F(RoleHubTest, TheStartUpChainStartsTheMainLevelsTheTreasureBoxAndTheChatAtTheirOwnPoints) {
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[0].manager, "MainLevelManager");
  EXPECT_TRUE(chain[0].hubStarted);
  EXPECT_FALSE(chain[0].clickSoundSet);
  EXPECT_EQ(chain[1].manager, "ActiveTreasureBoxManager");
  EXPECT_TRUE(chain[1].clickSoundSet);
  EXPECT_FALSE(chain[1].keywordsLoaded);
  EXPECT_EQ(chain[2].manager, "ChatManager");
  EXPECT_TRUE(chain[2].keywordsLoaded);
}

// The offline rewards' dispatcher is bound from the hub's start to its end.
TEST_F(RoleHubTest, TheOfflineRewardsAreAskedForOnlyUntilTheirManagerEnds) {
  server.Answer<live::C2S_OfflineRewardData>([](auto&, auto& reply) { reply.set_chapterid(3); });
  Enter();
  campaign::OfflineRewardMgr& offline = campaign::RoleOfflineReward();
  EXPECT_EQ(offline.ChapterId(), 3);

  // An answer still on its way when the manager ends is dropped, and an ended manager asks nothing.
  offline.ClearData();
  EXPECT_TRUE(offline.RequestGetAllData());
  offline.Dispose();
  Run();
  EXPECT_EQ(offline.ChapterId(), 0);
  const size_t asked = server.Received<live::C2S_OfflineRewardData>().size();
  EXPECT_FALSE(offline.RequestGetAllData());
  Run();
  EXPECT_EQ(server.Received<live::C2S_OfflineRewardData>().size(), asked);
}

}  // namespace
}  // namespace emberwick::game
