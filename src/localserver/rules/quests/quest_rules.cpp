#include "config/generated/quests.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/quests.h"
#include "protocol/live/quests.h"
#include "simserver/quests/quest_manager.h"

namespace emberwick::localserver {
namespace {

using simserver::SQuestService;

// A refused accept gets no answer at all: the accept push is the only one, and would make the client hold the quest.
int32_t AcceptQuest(Play& play, const live::C2S_QuestAccept& request) {
  if (SQuestService::IsReachable(play.player, request.questid()))
    SQuestService::OnAcceptQuest(play.player, 0, request.questid());
  return kAnsweredByPush;
}

// The client sends the claim one-way and reads the answer as a push, errors too.
int32_t CompleteQuest(Play& play, const live::C2S_QuestComplete& request) {
  SQuestService::OnCompleteQuest(play.player, request.id(), request.cfgid());
  return kAnsweredByPush;
}

void EnterQuests(SRolePlayer& player) {
  player.Push(simserver::QuestMgr(player).BuildQuestInit());
  player.Push(simserver::QuestMgr(player).BuildAchievementInit());
}

}  // namespace

// Main quests and the achievement chain, counted from the role's progress. Only the role that made progress moves.
void AddQuestService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(AcceptQuest);
  services.rules.Add(CompleteQuest);
  services.liveForms.AddTwin<legacy::S2C_QuestInit, live::S2C_QuestInit>();
  services.liveForms.AddTwin<legacy::S2C_QuestAccept, live::S2C_QuestAccept>();
  services.liveForms.AddTwin<legacy::S2C_QuestProgressUpdate, live::S2C_QuestProgressUpdate>();
  services.liveForms.AddTwin<legacy::S2C_QuestComplete, live::S2C_QuestComplete>();
  services.liveForms.AddTwin<legacy::S2C_QuestAchievementInit, live::S2C_QuestAchievementInit>();
  services.liveForms.AddTwin<legacy::S2C_QuestAchievementProgressUpdate, live::S2C_QuestAchievementProgressUpdate>();
  services.liveForms.AddTwin<legacy::S2C_QuestAchievementCompleted, live::S2C_QuestAchievementCompleted>();
  services.entry.push_back(EnterQuests);
  services.progress.Subscribe(SQuestService::OnProgress);
}

}  // namespace emberwick::localserver
