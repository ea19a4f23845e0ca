/*
 * Plays the quest rules over a loopback connection: claiming, accepting and what a restart keeps.
 * Quest requests are sent one way, so SendAndSee gathers the pushes that follow them, and the
 * order of their names is part of what is checked. KillRats brings the progress that a claim
 * needs.
 */
#include "protocol/live/quests.h"
#include "localserver/requests.h"
#include "localserver/server_fixture.h"
#include "protocol/live/battle.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;
using testing::IsEmpty;

class QuestRulesTest : public ServerTest {
 protected:
  // What the one-way message brought, as pushes, which are kept for a look.
  std::vector<std::string_view> SendAndSee(const protocol::Message& message) {
    // Older pushes are cleared first, and Settle waits for the new ones, so the names belong to
    // this message alone.
    ash->pushes.clear();
    ash->Send(message);
    ash->Settle();
    std::vector<std::string_view> names;
    for (const auto& push : ash->pushes) names.push_back(protocol::TypeOf(*push).name);
    return names;
  }

  static live::C2S_QuestComplete Claim(int32_t cfgId) {
    live::C2S_QuestComplete claim;
    claim.set_cfgid(cfgId);
    return claim;
  }

  static live::C2S_QuestAccept Take(int32_t cfgId) {
    live::C2S_QuestAccept accept;
    accept.set_questid(cfgId);
    return accept;
  }

  void KillRats(int32_t count) {
    // The level is entered first so that the kills happen in a battle. The kills have no reply of
    // their own.
    ASSERT_EQ(ash->Call(ask::EnterLevel(1, 2)).error(), 0);
    live::C2S_BattleKillMonster_Test kill;
    kill.set_monsterid(kRat);
    for (int32_t i = 0; i < count; ++i) ash->Send(kill);
    // Kills are saved, and their pushes sent, with the next other request.
    ASSERT_EQ(ash->Call(ask::EnterLevel(1, 2)).error(), 0);
  }
};

TEST_F(QuestRulesTest, AClaimSentOneWayIsAnsweredByAPushErrorsToo) {
  Enter();
  EXPECT_EQ(ash->Last<live::S2C_QuestInit>().questlist_size(), 3);
  EXPECT_EQ(ash->Last<live::S2C_QuestAchievementInit>().currentachievement(), 1);
  // A claim before the kills is answered by the push alone, with an error in it and no reward.
  EXPECT_THAT(SendAndSee(Claim(kQuestKills)), ElementsAre("S2C_QuestComplete"));
  EXPECT_EQ(ash->Last<live::S2C_QuestComplete>().error(), 200042) << "not met";

  KillRats(2);
  EXPECT_EQ(ash->Last<live::S2C_QuestProgressUpdate>().currentcount(), 2);
  // A good claim brings the reward, then its answer, then the achievement's progress. Last come
  // two new quests, each followed by its progress.
  EXPECT_THAT(SendAndSee(Claim(kQuestKills)),
              ElementsAre("S2C_CurrencyChange", "S2C_QuestComplete", "S2C_QuestAchievementProgressUpdate",
                          "S2C_QuestAccept", "S2C_QuestProgressUpdate", "S2C_QuestAccept", "S2C_QuestProgressUpdate"));
  EXPECT_EQ(ash->Last<live::S2C_QuestComplete>().error(), 0);
  // The quest's gold reward equals its id here. The second claim leaves it unchanged.
  EXPECT_EQ(Held(kGold), kQuestKills);
  EXPECT_THAT(SendAndSee(Claim(kQuestKills)), ElementsAre("S2C_QuestComplete"));
  EXPECT_EQ(ash->Last<live::S2C_QuestComplete>().error(), 200043) << "taken already";
  EXPECT_EQ(Held(kGold), kQuestKills);
}

TEST_F(QuestRulesTest, OnlyAQuestThatTheRoleCouldHaveBeenGivenIsAccepted) {
  Enter();
  // A quest that cannot be accepted is passed over without a push, whereas a refused claim is
  // answered with an error.
  EXPECT_THAT(SendAndSee(Take(404)), IsEmpty()) << "no row";
  EXPECT_THAT(SendAndSee(Take(kQuestBoss)), IsEmpty()) << "the quest before it is not completed";
  EXPECT_THAT(SendAndSee(Take(kQuestKills)), ElementsAre("S2C_QuestAccept", "S2C_QuestProgressUpdate"));
  EXPECT_EQ(ash->Last<live::S2C_QuestAccept>().cfgid(), kQuestKills);
}

TEST_F(QuestRulesTest, ARestartKeepsTheQuestsAndTheChain) {
  Enter();
  KillRats(2);
  SendAndSee(Claim(kQuestKills));
  Restart();
  ash = Connect();
  ash->Enter("ash");
  const live::S2C_QuestInit quests = ash->Last<live::S2C_QuestInit>();
  // The three quests of the first entry and the two that the claim opened make five. The claimed
  // one stays in the list, with status 2 and its 2 kills.
  ASSERT_EQ(quests.questlist_size(), 5);
  EXPECT_EQ(quests.questlist(0).cfgid(), kQuestKills);
  EXPECT_EQ(quests.questlist(0).status(), 2u);
  EXPECT_EQ(quests.questlist(0).count(), 2);
  // The one completed quest still counts towards the achievement.
  EXPECT_EQ(ash->Last<live::S2C_QuestAchievementInit>().questachievementlist(0).count(), 1);
}

}  // namespace
}  // namespace emberwick::localserver
