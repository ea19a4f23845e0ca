/*
 * Plays progress events and client requests against the quest service and checks both the stored
 * quests and the messages pushed to the player. Reported events reach SQuestService through the
 * context's progress feed, which moves the counts of the matching quests. A claim then pays,
 * counts towards the current achievement and takes on the follow-up quests. Reading the pushes
 * empties the player's outbox, so the order of those reads matters throughout.
 */
#include "protocol/legacy/quests.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/quests/quest_manager.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using namespace progress;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class QuestsTest : public RulesTest {
 protected:
  // The fixture's feed has no quest listener until this subscription. Emptying the outbox
  // afterwards keeps pushes from creating the role out of the first check of a test.
  QuestsTest() {
    context.progress.Subscribe(SQuestService::OnProgress);
    Pushed();
  }

  SQuestManager& Quests() { return QuestMgr(player); }
  // Dereferences without a check, so the role must hold the quest. Use GetQuestData where a null
  // answer is expected.
  const SQuestBase& Quest(int32_t cfgId) { return *Quests().GetQuestData(cfgId); }

  // Config id and count of each progress push since the last call, other pushes left out.
  std::vector<std::pair<int32_t, int32_t>> Progress() {
    // Taking the outbox also discards the pushes that are filtered out, so a later Pushed() will
    // not see them.
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const auto& message : player.TakeOutbox()) {
      if (const auto* push = dynamic_cast<const legacy::S2C_QuestProgressUpdate*>(message.get())) {
        seen.emplace_back(push->cfgid(), push->currentcount());
      }
    }
    return seen;
  }

  // Reports the kills one by one, so two kills are two events and not one event with a count of 2.
  // The ogre is reported as type 3, other monsters as type 1.
  void Kill(int32_t monster, int32_t times = 1) {
    const int32_t type = monster == kOgre ? 3 : 1;
    for (int32_t i = 0; i < times; ++i) player.Report(MonsterKilled{monster, type});
  }
};

TEST_F(QuestsTest, ANewRoleHoldsTheQuestsThatOpenChainsAndTheFirstAchievement) {
  std::vector<std::pair<int32_t, EQuestStatus>> held;
  for (const auto& [cfgId, quest] : Quests().Quests()) held.emplace_back(cfgId, quest.Status);
  EXPECT_THAT(held,
              ElementsAre(Pair(kQuestKills, EQuestStatus::Accepted), Pair(kQuestHeroLevel, EQuestStatus::Accepted),
                          Pair(kQuestChapterLevels, EQuestStatus::Accepted)));
  EXPECT_EQ(Quest(kQuestKills).Count, 0);
  EXPECT_EQ(Quests().AchievementId(), 1);
  EXPECT_EQ(Quests().Achievements().size(), 3u);
  EXPECT_LT(Quest(kQuestKills).Id, Quest(kQuestHeroLevel).Id) << "ids are handed out in order";
}

TEST_F(QuestsTest, EventsMoveOnlyTheQuestsOfTheirKindAndOnlyTheRoleThatMadeThem) {
  // Both roles share one context and so one subscription; the service has to pick the quests by
  // the role handed to it.
  SRolePlayer& other = *players.GetPlayerFromDB(players.CreatePlayer(8).Id());
  Kill(kRat);
  EXPECT_THAT(Progress(), ElementsAre(Pair(kQuestKills, 1)));
  other.Report(MonsterKilled{kRat, 1});
  EXPECT_EQ(QuestMgr(other).GetQuestData(kQuestKills)->Count, 1);
  EXPECT_EQ(Quest(kQuestKills).Count, 1) << "another role's kill";

  player.Report(HeroLevelled{2, 3});
  EXPECT_THAT(Progress(), IsEmpty()) << "quest 12 follows hero 1 alone";
  player.Report(HeroLevelled{1, 3});
  // The count follows the latest level down from 3 to 2 and is still pushed after the quest is
  // met, while IsMet stays set. The chapter quest below differs: once met, it sends nothing for a
  // third win.
  player.Report(HeroLevelled{1, 2});
  EXPECT_THAT(Progress(), ElementsAre(Pair(kQuestHeroLevel, 3), Pair(kQuestHeroLevel, 2)));
  EXPECT_TRUE(Quest(kQuestHeroLevel).IsMet) << "met once, met for good";

  player.Report(BattleWon{1, 2, 1});
  player.Report(BattleWon{1, 3, 2});
  player.Report(BattleWon{1, 404, 3});
  EXPECT_THAT(Progress(), ElementsAre(Pair(kQuestChapterLevels, 1), Pair(kQuestChapterLevels, 2)))
      << "a met chapter quest stops";
}

TEST_F(QuestsTest, AClaimPaysOnceThenCountsTheAchievementAndTakesOnTheFollowUps) {
  EXPECT_EQ(SQuestService::OnCompleteQuest(player, 0, kQuestKills), SErrorCode::QuestTargetNotMatch);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_QuestComplete")) << "refused, with nothing more";
  EXPECT_EQ(SQuestService::OnCompleteQuest(player, 0, 404), SErrorCode::QuestNotFound);
  // Clears the reply to the refused claim of quest 404.
  Pushed();
  SHeroData& hero = *HeroMgr(player).AddHero(1);
  // The level is written straight into the hero with no HeroLevelled report. The count of 2
  // checked below must therefore come from looking at the heroes when the quest is accepted.
  hero.Level = 2;
  HeroMgr(player).SyncHeroAttribute(hero);
  Kill(kRat, 2);
  Pushed();

  const int64_t gold = player.GetItemNumber(kGold);
  const int64_t uniqueId = Quest(kQuestKills).Id;
  EXPECT_EQ(SQuestService::OnCompleteQuest(player, 0, kQuestKills), 0);
  // In the small game's rows this quest pays as much gold as its own config id.
  EXPECT_EQ(player.GetItemNumber(kGold), gold + kQuestKills);
  // The order is part of the check: payment, reply, achievement count, then an accept and a count
  // for both follow-ups. A count sent before its accept would name a quest the client does not
  // hold yet.
  EXPECT_THAT(Pushed(),
              ElementsAre("S2C_CurrencyChange", "S2C_QuestComplete", "S2C_QuestAchievementProgressUpdate",
                          "S2C_QuestAccept", "S2C_QuestProgressUpdate", "S2C_QuestAccept", "S2C_QuestProgressUpdate"))
      << "each accept is followed by the quest's count";
  EXPECT_EQ(Quest(kQuestBoss).Status, EQuestStatus::Accepted);
  EXPECT_EQ(Quest(kQuestAnyLevel).Count, 2) << "caught up with the best hero on accept";
  EXPECT_TRUE(Quest(kQuestAnyLevel).IsMet);
  EXPECT_EQ(Quests().Achievements().find(1)->second.CurrentCount, 1);

  EXPECT_EQ(SQuestService::OnCompleteQuest(player, 0, kQuestKills), SErrorCode::QuestAlreadyCompleted);
  EXPECT_EQ(player.GetItemNumber(kGold), gold + kQuestKills);
  SQuestService::OnAcceptQuest(player, uniqueId, kQuestKills);
  // The one push is the reply to the refused second claim; the accept request adds nothing.
  EXPECT_THAT(Pushed(), ElementsAre("S2C_QuestComplete")) << "a completed quest is not taken on again";
}

TEST_F(QuestsTest, TheFollowUpsAreAnnouncedWithTheCompletedQuestsIdAndCountOnce) {
  Kill(kRat, 2);
  const int64_t uniqueId = Quest(kQuestKills).Id;
  ASSERT_EQ(SQuestService::OnCompleteQuest(player, 0, kQuestKills), 0);
  std::vector<std::pair<int32_t, int64_t>> accepted;
  for (const auto& message : player.TakeOutbox()) {
    if (const auto* push = dynamic_cast<const legacy::S2C_QuestAccept*>(message.get())) {
      accepted.emplace_back(push->cfgid(), push->uniqueid());
    }
  }
  // Both announcements carry the id of the quest that was completed, not an id of their own.
  EXPECT_THAT(accepted, ElementsAre(Pair(kQuestBoss, uniqueId), Pair(kQuestAnyLevel, uniqueId)));

  SQuestService::OnAcceptQuest(player, 0, kQuestBoss);
  Pushed();
  // Had the second accept added another copy, one ogre would give two progress pushes.
  Kill(kOgre);
  EXPECT_THAT(Progress(), ElementsAre(Pair(kQuestBoss, 1))) << "accepted twice, held once";
  SQuestService::OnAcceptQuest(player, 0, 404);
  EXPECT_THAT(Pushed(), IsEmpty()) << "no row, no quest";
  EXPECT_EQ(Quests().GetQuestData(404), nullptr);
}

TEST_F(QuestsTest, TheAchievementChainCompletesEachInTurnAndEnds) {
  std::vector<std::pair<int32_t, int32_t>> completed;
  // Calls the achievement step directly, without claiming quests. Seven counts are enough to run
  // through the three achievements, and the last one names kChainEnded as its successor.
  for (int32_t claim = 1; claim <= 7; ++claim) {
    SQuestService::UpdateAchievement(player);
    for (const auto& message : player.TakeOutbox()) {
      if (const auto* push = dynamic_cast<const legacy::S2C_QuestAchievementCompleted*>(message.get())) {
        completed.emplace_back(push->cfgid(), push->newcfgid());
      }
      if (const auto* push = dynamic_cast<const legacy::S2C_QuestAchievementProgressUpdate*>(message.get())) {
        EXPECT_EQ(push->uniqueid(), push->cfgid()) << "an achievement is known by its config id";
      }
    }
  }
  EXPECT_THAT(completed, ElementsAre(Pair(1, 2), Pair(2, 3), Pair(3, SQuestManager::kChainEnded)));
  // The three rewards add up to 60 gems, so none is paid twice or left out.
  EXPECT_EQ(player.GetItemNumber(kGems), 10 + 20 + 30);
  EXPECT_EQ(Quests().CurrentAchievement(), nullptr);
  SQuestService::UpdateAchievement(player);
  EXPECT_THAT(Pushed(), IsEmpty()) << "past the end nothing counts";
}

TEST_F(QuestsTest, ASaveKeepsQuestsCountsMetFlagsAndTheChain) {
  Kill(kRat, 2);
  ASSERT_EQ(SQuestService::OnCompleteQuest(player, 0, kQuestKills), 0);
  player.Report(HeroLevelled{1, 3});
  // Copied by value before the reload, so that the comparison does not depend on a reference into
  // the old quest data.
  const int64_t bossId = Quest(kQuestBoss).Id;
  Reload();
  EXPECT_EQ(Quest(kQuestKills).Status, EQuestStatus::Completed);
  EXPECT_EQ(Quest(kQuestBoss).Id, bossId);
  EXPECT_TRUE(Quest(kQuestHeroLevel).IsMet);
  EXPECT_EQ(Quests().Achievements().find(1)->second.CurrentCount, 1);
  // Five is the three opening quests plus the two follow-ups of the claimed one, which itself
  // stays in the list as completed.
  EXPECT_EQ(Quests().Quests().size(), 5u) << "a role with quests is not given the first ones again";
}

}  // namespace
}  // namespace emberwick::simserver
