/*
 * Checks the quest manager's list, red dots and achievement chain, then the quest window and the
 * go-to links built on them. A real role is logged in first and its quests and dots are wiped,
 * after which the tests call the manager directly in place of the server's pushes. QuestWindowTest
 * adds the window to the same fixture, so quests must be added before the panel is shown and
 * frames stepped before its view is read.
 */
#include <gmock/gmock.h>

#include "drive/game_run.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_pages.h"
#include "features/quests/ui/ui_quest_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/red_dots/red_dot_manager.h"
#include "support/panels.h"

namespace emberwick::quests {
namespace {

using framework::UIMgr;
using testing::ElementsAre;

// Rows of the game's own quests: 1001 wins one battle, 2001 raises a hero to level 5, 3001 defeats 30 creatures,
// 4001 takes the night watch once and 5001, which has no go-to target, merges twice.
constexpr int32_t kWinOne = 1001;
constexpr int32_t kHeroToFive = 2001;
constexpr int32_t kThirtyKills = 3001;
constexpr int32_t kNightWatch = 4001;
constexpr int32_t kNoGoTo = 5001;

class QuestManagerTest : public testing::Test, public Object {
 protected:
  QuestManagerTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
    run.Step(10);
    // From here on the test feeds the manager as the pushes would.
    quests.ClearData();
    // The dots live in their own manager, apart from the quest records. A dot left over from the
    // login could otherwise be taken for one that the test lit.
    game::RedDotManager::Instance().ResetAllTreeNode();
  }

  // Returns the record made here, which is not always the one the manager holds: if the quest is
  // already known, the manager keeps its first record and ignores this one.
  QuestPtr Add(int32_t cfgId, EQuestStatus status, int32_t count) {
    auto quest = std::make_shared<QuestBase>();
    quest->Init(cfgId * 10, cfgId, static_cast<uint8_t>(status), count);
    quests.AddQuestData(quest);
    return quest;
  }

  static int32_t Dot(int32_t cfgId) {
    return game::RedDotManager::Instance().GetValue(QuestManager::kQuestItemRedDot + std::to_string(cfgId));
  }

  static AchievementPtr Achievement(int32_t cfgId, int32_t count) {
    auto achievement = std::make_shared<QuestAchievement>();
    achievement->Init(0, cfgId, count, 0);
    return achievement;
  }

  drive::GameRun run;
  // Bound before the constructor's body boots the game and logs in, so RoleQuests must give the
  // same object before and after the login.
  QuestManager& quests = RoleQuests();
};

TEST_F(QuestManagerTest, TheListSortsByStatusThenPercentThenId) {
  Add(kNoGoTo, EQuestStatus::Accepted, 1);       // 50 %
  Add(kThirtyKills, EQuestStatus::Accepted, 3);  // 10 %
  Add(kHeroToFive, EQuestStatus::Accepted, 1);   // 20 %
  Add(kNightWatch, EQuestStatus::Accepted, 1);   // 100 %, met
  Add(kWinOne, EQuestStatus::Completed, 1);
  Add(9999, EQuestStatus::Accepted, 5);  // no row: percent 0
  // The completed quest leads whatever its percent. The accepted ones follow from the highest
  // percent down: 100, 50, 20, 10 and 0.
  std::vector<int32_t> order;
  for (const QuestPtr& quest : quests.GetQuestList()) order.push_back(quest->CfgId);
  EXPECT_THAT(order, ElementsAre(kWinOne, kNightWatch, kNoGoTo, kHeroToFive, kThirtyKills, 9999));
  EXPECT_EQ(quests.GetQuest(9999)->GetDesc(), "");
  EXPECT_FALSE(quests.GetQuest(9999)->HasUINavigate());
  EXPECT_FALSE(quests.GetQuest(kNoGoTo)->HasUINavigate());
  EXPECT_TRUE(quests.IsCompleteQuest(kWinOne));
  // This quest is met at 1 of 1 but not yet claimed. The status decides, not the count, and the
  // unlock check below follows the same rule.
  EXPECT_FALSE(quests.IsCompleteQuest(kNightWatch));
  EXPECT_FALSE(quests.IsCompleteQuest(404));
  std::string error;
  constexpr int32_t kQuestCompleted = 4;
  EXPECT_EQ(game::Features().CheckUnlock(kQuestCompleted, kWinOne, error), true) << "an unlock that waits for it";
  EXPECT_EQ(game::Features().CheckUnlock(kQuestCompleted, kNightWatch, error), false);
}

TEST_F(QuestManagerTest, ADotLightsForAMetQuestUntilItsClaimAndACountNeverPutsItOut) {
  Add(kNightWatch, EQuestStatus::Accepted, 1);
  Add(kWinOne, EQuestStatus::Completed, 1);
  const QuestPtr first = Add(kHeroToFive, EQuestStatus::Accepted, 0);
  EXPECT_EQ(Dot(kNightWatch), 1);
  EXPECT_EQ(Dot(kWinOne), 0) << "taken already";

  // A count of 5 would meet this quest, so the unlit dot shows that the second record's count was
  // dropped along with the record.
  Add(kHeroToFive, EQuestStatus::Accepted, 5);
  EXPECT_EQ(quests.GetQuest(kHeroToFive), first) << "the first record of a quest stays";
  EXPECT_EQ(Dot(kHeroToFive), 0);
  std::vector<int32_t> heard;
  framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::QuestProgressUpdate,
                                                      {this, [&](int32_t, int32_t count) { heard.push_back(count); }});
  // 5 of 5 meets the quest and lights its dot. The drop to 3 is still announced but neither
  // unmeets the quest nor puts the dot out, and the unknown quest 404 raises no event, so two
  // counts are heard.
  quests.UpdateQuestProcess(kHeroToFive, 5);
  quests.UpdateQuestProcess(kHeroToFive, 3);
  quests.UpdateQuestProcess(404, 3);
  EXPECT_THAT(heard, ElementsAre(5, 3));
  EXPECT_EQ(Dot(kHeroToFive), 1);
  EXPECT_TRUE(first->IsCondition()) << "a level once reached stays met";

  // The record is found by its config id, the second argument, and changed in place, which is why
  // the pointer held since the first Add sees the new status.
  quests.Complete(0, kHeroToFive);
  EXPECT_EQ(Dot(kHeroToFive), 0);
  EXPECT_EQ(first->Status, EQuestStatus::Completed);
  // There is no record for this quest yet, so accepting it creates one with a count of 0.
  quests.Accept(77, kThirtyKills);
  EXPECT_EQ(quests.GetQuest(kThirtyKills)->Status, EQuestStatus::Accepted);
  EXPECT_EQ(quests.GetQuest(kThirtyKills)->CurrentCount(), 0);
}

TEST_F(QuestManagerTest, TheAchievementChainMovesByTheServersWordAndLeavesWithTheRole) {
  // The first argument names the current achievement; the list only supplies the records to look
  // it up in.
  quests.InitAchievementWithData(2, {Achievement(1, 1), Achievement(2, 0), Achievement(3, 0)});
  ASSERT_TRUE(quests.CurrentAchievement());
  EXPECT_EQ(quests.CurrentAchievement()->CfgId, 2);
  quests.InitAchievementWithData(7, {Achievement(2, 5)});
  EXPECT_EQ(quests.CurrentAchievement()->CurrentCount, 0) << "a repeated record is skipped, the current one kept";

  // The second argument is the achievement that follows. Here 3 becomes current, and the -1
  // further down means that none follows.
  quests.CompleteAchievement(2, 3);
  EXPECT_EQ(quests.GetAchievement(2)->Status, 1);
  EXPECT_EQ(quests.CurrentAchievement()->CfgId, 3);
  quests.CompleteAchievement(3, -1);
  EXPECT_FALSE(quests.CurrentAchievement()) << "the chain has ended";

  quests.ClearData();
  quests.InitAchievementWithData(1, {Achievement(1, 0)});
  ASSERT_TRUE(quests.CurrentAchievement());
  quests.ClearData();
  // No record has id 9, so nothing can become current. An achievement that survived ClearData
  // would be kept, as the repeated init above shows, and would turn up here.
  quests.InitAchievementWithData(9, {Achievement(1, 0)});
  EXPECT_FALSE(quests.CurrentAchievement()) << "the next role sees nothing of the one before";
}

class QuestWindowTest : public QuestManagerTest {
 protected:
  // The result of FindPanel is used without a check, so the panel has to be shown before this is
  // called.
  UIQuestPanelView& View() { return UIMgr::Instance().FindPanel<UIQuestPanel>()->View(); }
};

TEST_F(QuestWindowTest, TheWindowOpensOnTheMainTabAndReturnsToItAfterAnotherTab) {
  Add(kWinOne, EQuestStatus::Completed, 1);
  Add(kNightWatch, EQuestStatus::Accepted, 1);
  Add(kThirtyKills, EQuestStatus::Accepted, 2);
  UIMgr::Instance().ShowPanel<UIQuestPanel>(QuestPanelParams(UIQuestPanelView::kWeeklyTab));
  run.Step(5);
  EXPECT_EQ(View().SelectedTab(), UIQuestPanelView::kWeeklyTab);
  // The window was opened on the weekly tab by its parameters. Opened again without any, it must
  // go back to the main tab and not to the one last used.
  UIMgr::Instance().HidePanel<UIQuestPanel>();
  UIMgr::Instance().ShowPanel<UIQuestPanel>();
  run.Step(5);
  EXPECT_EQ(View().SelectedTab(), UIQuestPanelView::kMainTab);

  auto* main = static_cast<UIQuestPanelMainView*>(View().Page(UIQuestPanelView::kMainTab));
  ASSERT_TRUE(main->IsShow());
  std::vector<int32_t> shown;
  for (const QuestPtr& quest : main->Shown()) shown.push_back(quest->CfgId);
  EXPECT_THAT(shown, ElementsAre(kNightWatch, kThirtyKills)) << "a completed quest is never listed";
  const engine::Node* root = main->Root();
  // Selecting the tab that is already open, twice, must neither build the page anew nor hide it;
  // the unchanged root node shows the first.
  View().SelectSubPanel(UIQuestPanelView::kMainTab);
  View().SelectSubPanel(UIQuestPanelView::kMainTab);
  run.Step(5);
  EXPECT_EQ(main->Root(), root) << "a page is made once";
  EXPECT_TRUE(main->IsShow());
  View().SelectSubPanel(5);
  EXPECT_EQ(View().SelectedTab(), UIQuestPanelView::kMainTab) << "out of range";
}

TEST_F(QuestWindowTest, AGoToOpensAPageOfTheMainScreenOrAPanelThatTheGameHas) {
  EXPECT_FALSE(GoToPanel("", {}));
  EXPECT_FALSE(GoToPanel("UINoSuchPanel", {"1"})) << "a feature not built yet";
  // As the quest button leaves it.
  UIMgr::Instance().HidePanel("UIMainPanel");
  EXPECT_TRUE(GoToPanel("UIMainLevelPanel", {}));
  run.StepSeconds(1);
  EXPECT_TRUE(IsPanelShown("UIMainLevelPanel"));
  // The second go-to runs with the level page still open and has to bring up its panel over it.
  EXPECT_TRUE(GoToPanel("UIOfflineRewardPanel", {}));
  run.StepSeconds(1);
  EXPECT_TRUE(IsPanelShown("UIOfflineRewardPanel"));
}

}  // namespace
}  // namespace emberwick::quests
