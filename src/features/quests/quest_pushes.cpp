// What the server tells of quests and achievements, unasked.
#include <memory>
#include <vector>

#include "features/quests/quest_manager.h"
#include "game/net/push_handlers.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/quests.h"

namespace emberwick::quests {
namespace {

// As the server answers a claim: not met, and taken already.
constexpr int32_t kQuestNotMet = 200042;
constexpr int32_t kQuestAlreadyTaken = 200043;

// The count goes in with Init, before the quest is handed over, because AddQuestData judges at
// once whether to light its red dot.
void S2C_QuestInitHandler(const live::S2C_QuestInit& push) {
  for (const live::S2C_QuestInfo& info : push.questlist()) {
    auto quest = std::make_shared<QuestBase>();
    // The status is cast without a range check; a value outside the enum ends in the default
    // branch of RequestComplete.
    quest->Init(info.uniqueid(), info.cfgid(), static_cast<uint8_t>(info.status()), info.count());
    RoleQuests().AddQuestData(std::move(quest));
  }
}

void S2C_QuestAcceptHandler(const live::S2C_QuestAccept& push) { RoleQuests().Accept(push.uniqueid(), push.cfgid()); }

void S2C_QuestProgressUpdateHandler(const live::S2C_QuestProgressUpdate& push) {
  RoleQuests().UpdateQuestProcess(push.cfgid(), push.currentcount());
}

void S2C_QuestCompleteHandler(const live::S2C_QuestComplete& push) {
  // Errors are sorted out before anything is changed, so a refused claim leaves the quest and its
  // red dot as they were.
  if (push.error() == kQuestAlreadyTaken) return game::ShowTip("ui_quest_get_reward_already");
  if (push.error() == kQuestNotMet) return game::ShowTip("ui_quest_get_reward_not_complte");
  // Other error codes end here without a tip.
  if (push.error() != 0) return;
  game::ShowTip("ui_quest_get_reward_succ");
  // The push is used only for its error and config id: the rewards on display come from the
  // client's own quest, so it has to be found first.
  const QuestPtr quest = RoleQuests().GetQuest(push.cfgid());
  if (!quest) return;
  game::GetItemDetailManager::ShowGetItemDetailPanel(quest->Rewards());
  // Complete ignores its first argument, hence the 0.
  RoleQuests().Complete(0, push.cfgid());
}

void S2C_QuestAchievementInitHandler(const live::S2C_QuestAchievementInit& push) {
  std::vector<AchievementPtr> list;
  for (const live::S2C_QuestAchievementInfo& info : push.questachievementlist()) {
    auto achievement = std::make_shared<QuestAchievement>();
    // The 0 stands in the place of an id that Init drops; the config id serves as both.
    achievement->Init(0, info.cfgid(), info.count(), info.status());
    list.push_back(std::move(achievement));
  }
  // Handed over as one list together with the current id, so that the manager can pick the current
  // achievement while it stores them.
  RoleQuests().InitAchievementWithData(push.currentachievement(), list);
}

void S2C_QuestAchievementProgressUpdateHandler(const live::S2C_QuestAchievementProgressUpdate& push) {
  RoleQuests().UpdateAchievement(push.cfgid(), push.currentcount());
}

// The new id is only looked up among the achievements already stored; this push creates none.
void S2C_QuestAchievementCompletedHandler(const live::S2C_QuestAchievementCompleted& push) {
  RoleQuests().CompleteAchievement(push.cfgid(), push.newcfgid());
}

// The reward came with the completion already.
void S2C_QuestAchievementGetRewardHandler(const live::S2C_QuestAchievementGetReward&) {}

}  // namespace

// No message id is passed, so a handler's parameter type has to be that of the push it serves.
void RegisterQuestPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_QuestInitHandler);
  handlers.Add(S2C_QuestAcceptHandler);
  handlers.Add(S2C_QuestProgressUpdateHandler);
  handlers.Add(S2C_QuestCompleteHandler);
  handlers.Add(S2C_QuestAchievementInitHandler);
  handlers.Add(S2C_QuestAchievementProgressUpdateHandler);
  handlers.Add(S2C_QuestAchievementCompletedHandler);
  handlers.Add(S2C_QuestAchievementGetRewardHandler);
}

}  // namespace emberwick::quests
