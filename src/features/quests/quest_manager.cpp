/*
 * Keeps the role's quests and achievements by config id and changes them as the server's pushes
 * arrive. An update is written to the stored object first and then announced through the game
 * event controller, so a listener that reads the manager back finds the new state. The initial
 * fills raise no event. A claim goes the other way: RequestComplete sends a message and changes
 * nothing here, and the quest turns Completed once the answering push leads to Complete.
 */
#include "features/quests/quest_manager.h"

#include <algorithm>
#include <string>

#include "engine/base/format.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/net/net_mgr.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/quests.h"

namespace emberwick::quests {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

}  // namespace

void QuestDispatcher::SendRequestComplete(int32_t cfgId) {
  live::C2S_QuestComplete message;
  message.set_cfgid(cfgId);
  game::NetMgr::Instance().Send(message);
}

void QuestManager::Init() {
  m_questDic.clear();
  m_achievementDic.clear();
  m_dispatcher.Init(this);
}

void QuestManager::ClearData() {
  m_questDic.clear();
  m_achievementDic.clear();
  // Else the next role on this device would see this one's achievement.
  m_currentAchievement = nullptr;
}

void QuestManager::Dispose() {
  // Quests are shared pointers: clearing the map alone would leave a quest that a screen still
  // holds with its row and condition.
  for (const auto& [cfgId, quest] : m_questDic) quest->Dispose();
  m_questDic.clear();
  m_achievementDic.clear();
  m_currentAchievement = nullptr;
  m_dispatcher.Dispose();
}

QuestPtr QuestManager::GetQuest(int32_t cfgId) const {
  const auto found = m_questDic.find(cfgId);
  return found == m_questDic.end() ? nullptr : found->second;
}

AchievementPtr QuestManager::GetAchievement(int32_t cfgId) const {
  const auto found = m_achievementDic.find(cfgId);
  return found == m_achievementDic.end() ? nullptr : found->second;
}

std::vector<QuestPtr> QuestManager::GetQuestList() const {
  std::vector<QuestPtr> list;
  for (const auto& [cfgId, quest] : m_questDic) list.push_back(quest);
  // Sorts a copy of the pointers; the map keeps its own order.
  std::ranges::stable_sort(list, [](const QuestPtr& a, const QuestPtr& b) { return QuestSortsBefore(*a, *b); });
  return list;
}

bool QuestManager::IsCompleteQuest(int32_t cfgId) const {
  const QuestPtr quest = GetQuest(cfgId);
  return quest && quest->Status == EQuestStatus::Completed;
}

void QuestManager::RequestComplete(int32_t cfgId) {
  const QuestPtr quest = GetQuest(cfgId);
  if (!quest) return game::ShowTipText(Format("Not Found Quest:{0}", cfgId));
  switch (quest->Status) {
    // Progress is not checked here. A claim for an unmet quest is still sent, and the server's
    // refusal comes back as an error code in the push.
    case EQuestStatus::Accepted: return m_dispatcher.SendRequestComplete(cfgId);
    case EQuestStatus::Completed: return game::ShowTip("ui_quest_get_reward_already");
    default:
      return game::ShowTipText(Format("Quest:{0} Status:{1} Not Accept", cfgId, static_cast<int32_t>(quest->Status)));
  }
}

void QuestManager::SetRedDot(int32_t cfgId, int32_t value) {
  game::RedDotManager::Instance().ChangeValue(kQuestItemRedDot + std::to_string(cfgId), value);
}

void QuestManager::AddQuestData(QuestPtr quest) {
  // The first entry for a config id wins: a second one is logged and dropped, and its status and
  // count are not merged in.
  if (m_questDic.contains(quest->CfgId)) {
    return KLog::Warning("QuestManager.InitQuestWithData: questData.CfgId = " + std::to_string(quest->CfgId) +
                         " is exist");
  }
  // Covers quests that were already met when they arrived, for which no progress push need follow.
  if (quest->IsClaimable()) SetRedDot(quest->CfgId, 1);
  m_questDic.try_emplace(quest->CfgId, std::move(quest));
}

void QuestManager::UpdateQuestProcess(int32_t cfgId, int32_t currentCount) {
  const QuestPtr quest = GetQuest(cfgId);
  if (!quest) return;
  quest->SetProgress(currentCount);
  GameEventController::Instance().OnEvent(EGameEventEnum::QuestProgressUpdate, cfgId, currentCount);
  // A count never puts the dot out: only the claim does.
  if (quest->IsClaimable()) SetRedDot(cfgId, 1);
}

// A quest already held keeps its count and condition and changes only its status; a new one starts
// from a count of 0.
void QuestManager::Accept(int64_t id, int32_t cfgId) {
  if (const QuestPtr quest = GetQuest(cfgId)) {
    quest->SetStatus(EQuestStatus::Accepted);
  } else {
    auto created = std::make_shared<QuestBase>();
    created->Init(id, cfgId, static_cast<uint8_t>(EQuestStatus::Accepted), 0);
    m_questDic.try_emplace(cfgId, std::move(created));
  }
  GameEventController::Instance().OnEvent(EGameEventEnum::QuestAccept, cfgId);
}

// The status must be set before the event, because the quest list filters on it when it reloads.
void QuestManager::Complete(int64_t, int32_t cfgId) {
  if (const QuestPtr quest = GetQuest(cfgId)) quest->SetStatus(EQuestStatus::Completed);
  SetRedDot(cfgId, 0);
  GameEventController::Instance().OnEvent(EGameEventEnum::QuestComplete, cfgId);
}

void QuestManager::InitAchievementWithData(int32_t currentAchievementId, const std::vector<AchievementPtr>& list) {
  for (const AchievementPtr& achievement : list) {
    if (m_achievementDic.contains(achievement->CfgId)) {
      KLog::Warning("QuestManager.InitAchievementWithData: cfgId = " + std::to_string(achievement->Id) + " is exist");
      continue;
    }
    m_achievementDic.try_emplace(achievement->CfgId, achievement);
    // Matched while the list is walked, so the current achievement is the same object as the one
    // in the map and later count updates show through it.
    if (achievement->CfgId == currentAchievementId) m_currentAchievement = achievement;
  }
}

// Raised for whichever achievement has changed, the current one or not, and without an id:
// listeners read the current one again.
void QuestManager::UpdateAchievement(int32_t cfgId, int32_t currentCount) {
  const AchievementPtr achievement = GetAchievement(cfgId);
  if (!achievement) return;
  achievement->CurrentCount = currentCount;
  GameEventController::Instance().OnEvent(EGameEventEnum::QuestAchievementUpdate);
}

void QuestManager::CompleteAchievement(int32_t cfgId, int32_t newCfgId) {
  if (const AchievementPtr achievement = GetAchievement(cfgId)) achievement->Status = 1;
  // Moved on before the event, since the screen draws the next achievement while it handles it. An
  // id that is not in the map gives null, and the screen then hides its achievement block.
  m_currentAchievement = GetAchievement(newCfgId);
  GameEventController::Instance().OnEvent(EGameEventEnum::QuestAchievementCompleted, cfgId);
}

}  // namespace emberwick::quests
