/*
 * Plays the campaign, the guide and the offline reward against a local server through one client,
 * ash. Each test enters the game, sends requests and reads either the reply that Call returns or
 * the pushes that have arrived once Settle is done. Pushes pile up in ash->pushes, so a check on
 * what one step sent has to clear them before that step. Where something must be kept, the test
 * restarts the server and enters again before it looks.
 */
#include "engine/base/console.h"
#include "localserver/requests.h"
#include "localserver/server_fixture.h"
#include "protocol/live/guide.h"
#include "protocol/live/role.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CampaignTest : public ServerTest {
 protected:
  // Whether the report cleared a level.
  bool Report(const live::C2S_BattleEnd_Test& report) {
    // Without this, the update of an earlier win would still be the last one and a refused report
    // would count as a win.
    ash->pushes.clear();
    ash->Send(report);
    ash->Settle();
    return ash->Last<live::S2C_MainLevelUpdate>().levelinfolist().status() == 2;
  }

  // Keeps arrival order and repeats, so tests can count answers as well as see which chapters
  // came.
  std::vector<int32_t> ChaptersPushed() {
    std::vector<int32_t> ids;
    for (const auto& push : ash->pushes) {
      if (const auto* chapter = dynamic_cast<const live::S2C_MainLevel*>(push.get())) {
        ids.push_back(chapter->chapterid());
      }
    }
    return ids;
  }
};

TEST_F(CampaignTest, OnlyAnOpenLevelCanBeEntered) {
  Enter();
  // At the start only level 2 of chapter 1 is open: level 3 has to wait for it, and chapter 2 for
  // chapter 1.
  for (const auto& [chapter, level] : ask::Amounts{{1, 1}, {1, 3}, {1, 404}, {2, 2}, {0, 2}, {INT32_MIN, 2}}) {
    EXPECT_GT(ash->Call(ask::EnterLevel(chapter, level)).error(), 200000) << chapter << "/" << level;
  }
  EXPECT_EQ(ash->Call(ask::EnterLevel(1, 2)).error(), 0);
  // Reports name the level by one number: 102 is the level entered above as chapter 1, level 2.
  EXPECT_TRUE(Report(ask::Win(102)));
  EXPECT_NE(ash->Call(ask::EnterLevel(1, 2)).error(), 0);
  EXPECT_EQ(ash->Call(ask::EnterLevel(1, 3)).error(), 0);
  EXPECT_TRUE(Report(ask::Win(103)));
  EXPECT_TRUE(ash->Last<live::S2C_MainLevelUpdate>().chapterisclean());
}

TEST_F(CampaignTest, TheLevelEnteredIsRememberedUntilOneSoundReportWinsIt) {
  Enter();
  EXPECT_FALSE(Report(ask::Win(102))) << "no level was entered";
  ash->Call(ask::EnterLevel(1, 2));
  auto defeat = ask::Win(102, 5, {{kOre, 1}});
  // Copied before the result is set to 0, so this one is still a win and only its battle type is
  // wrong.
  auto dungeon = defeat;
  defeat.set_result(0);
  dungeon.set_battletype(4);
  // None of these may use up the entered level, because the win further down is reported without
  // entering again.
  for (const auto& report :
       {defeat, dungeon, ask::Win(103), ask::Win(102, -1), ask::Win(102, INT32_MAX), ask::Win(102, 0, {{kOre, -1}}),
        ask::Win(102, 0, {{kOre, 11}}), ask::Win(102, 0, {{404, 1}})}) {
    Report(report);
    EXPECT_TRUE(ash->pushes.empty()) << protocol::Describe(report);
  }
  {
    const console::Capture log;
    // An entry of 10 is accepted in the win below, so it is the sum over repeated entries, 10 + 10
    // + 1 = 21, that is refused.
    Report(ask::Win(102, 0, {{kOre, 10}, {kOre, 10}, {kOre, 1}}));
    EXPECT_TRUE(ash->pushes.empty()) << "more than the level brings";
    EXPECT_THAT(log.Lines(console::Channel::Warning), Contains(HasSubstr("21 of item 1001")));
  }

  const auto win = ask::Win(102, 5, {{kOre, 10}, {kOre, 3}, {kWood, 1}, {kTorch, 1}, {kGems, 1}});
  EXPECT_TRUE(Report(win));
  EXPECT_FALSE(Report(win));
  // The two ore entries add up to 10 + 3 = 13. Wood, torch and gems were reported too but are not
  // credited, and the repeated report added nothing.
  EXPECT_THAT((std::vector{Held(kGold), Held(kHeroExp), Held(kOre), Held(kWood), Held(kTorch), Held(kGems)}),
              ElementsAre(20, 5, 13, 0, 0, 0));
}

TEST_F(CampaignTest, RewardsPayOnceAndOnlyWhenEarned) {
  const auto chapterReward = ask::About<live::C2S_GetChapterReward>(1);
  Enter({.clearedLevels = {{1, 2}}});
  EXPECT_GT(ash->Call(ask::CountReward(1, 11)).error(), 200000);
  EXPECT_GT(ash->Call(chapterReward).error(), 200000);

  // Level 3 is the last of chapter 1, so with it cleared both claims refused above now succeed.
  Enter({.clearedLevels = {{1, 3}}});
  ash->pushes.clear();
  EXPECT_EQ(ash->Call(ask::CountReward(1, 11)).error(), 0);
  EXPECT_THAT(ash->TakePushNames(), ElementsAre("S2C_Package_Add", "S2C_GetItemList"));
  EXPECT_EQ(ash->Call(chapterReward).error(), 0);
  EXPECT_THAT(ChaptersPushed(), ElementsAre(1, 2));

  // The claims must outlive the server: after the restart both are refused again and the items are
  // there once.
  Restart();
  Enter();
  EXPECT_THAT(ChaptersPushed(), ElementsAre(1, 2));
  EXPECT_GT(ash->Call(ask::CountReward(1, 11)).error(), 200000);
  EXPECT_GT(ash->Call(chapterReward).error(), 200000);
  EXPECT_THAT((std::vector{Held(kOre), Held(kGems), Held(kTicket)}), ElementsAre(5, 30, 1));
  // The ticket counts as held, yet it takes up no stack in the package.
  EXPECT_TRUE(StackIds(kTicket).empty());
  ash->Send(ask::About<live::C2S_MainLevel>(1));
  ash->Settle();
  EXPECT_EQ(ash->Last<live::S2C_MainLevel>().countrewardlist().at(0).status(), 2);
}

TEST_F(CampaignTest, AChapterThatCannotBeShownIsAnsweredWithTheCurrentOne) {
  Enter();
  ash->pushes.clear();
  // Chapter 2 exists but is not open yet, so it is treated like the ids that do not exist. Four
  // requests give four answers.
  for (const int32_t id : {0, -1, 2, 404}) ash->Send(ask::About<live::C2S_MainLevel>(id));
  ash->Settle();
  EXPECT_THAT(ChaptersPushed(), ElementsAre(1, 1, 1, 1));
}

TEST_F(CampaignTest, GuideProgressIsKeptAndEachLevelPaysOnce) {
  Enter();
  live::C2S_GuideDataUpdate progress;
  progress.set_data("_4_5");
  live::C2S_SceneGuideDataUpdate sceneProgress;
  sceneProgress.set_data("_7");
  ash->Send(progress);
  ash->Send(sceneProgress);
  // The pairs are a level and the error expected for it; 1001 comes twice, and its repeat must be
  // refused.
  for (const auto& [level, error] : ask::Amounts{{1001, 0},
                                                 {1002, 0},
                                                 {1001, ErrorCode::GuideLevelAlreadyFinished},
                                                 {1003, ErrorCode::GuideLevelCfgNotExist}}) {
    live::C2S_SceneGuideCompleteLevel done;
    done.set_levelid(level);
    const auto push = ash->Call(done);
    EXPECT_EQ(std::pair(push.levelid(), push.error()), std::pair(level, error));
  }

  Restart();
  Enter();
  const auto role = ash->Last<live::S2C_EnterGame>().roledata();
  // Read after the refused repeat of 1001, so a second payment would show as more than 14 gold.
  EXPECT_EQ(std::tuple(role.scene_guide(), role.goldmoney()), std::tuple(1002, 14));
  EXPECT_EQ(ash->Last<live::S2C_GuideData>().data(), "_4_5");
  EXPECT_EQ(ash->Call(live::C2S_SceneGuideData()).data(), "_7");
}

TEST_F(CampaignTest, TheOfflineRewardBuildsUpWhileTheServerIsDown) {
  Enter();
  EXPECT_EQ(ash->Call(live::C2S_OfflineRewardGet()).error(), ErrorCode::OfflineRewardTimeNotEnough);
  // Nothing is sent between this step and the restart, so the 1000 seconds can only be counted
  // from a saved time.
  clock.Step(1000);
  Restart();
  Enter();
  EXPECT_EQ(ash->Call(live::C2S_OfflineRewardData()).cangetitemlist().at(0).count(), 300);
  EXPECT_EQ(ash->Call(live::C2S_OfflineRewardGet()).lastrewardtime(), clock.LocalTicks());
  EXPECT_EQ(Held(kGold), 300);
}

}  // namespace
}  // namespace emberwick::localserver
