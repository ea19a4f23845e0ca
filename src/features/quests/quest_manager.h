// The role's main quests and its achievement chain, as the server sends them. The server accepts, counts and grants;
// the manager mirrors that, lights a red dot on each quest that can be claimed, sends the claim and tells the screens.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ordered_map.h"
#include "features/quests/quest_base.h"
#include "framework/core/singleton.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::quests {

class QuestManager;

class QuestDispatcher {
 public:
  void Init(QuestManager* owner) { m_owner = owner; }
  // One-way: the answer comes as the push S2C_QuestComplete.
  void SendRequestComplete(int32_t cfgId);
  void Dispose() {}

 private:
  QuestManager* m_owner = nullptr;
};

class QuestManager : public framework::Singleton<QuestManager> {
 public:
  // The quest's leaf is this prefix and its config id.
  static constexpr char kQuestItemRedDot[] = "MAIN_UI_QUEST|QUEST_MAIN_TAG|QUEST_MAIN_TAG_ITEM_";
  static constexpr char kMainTagRedDot[] = "MAIN_UI_QUEST|QUEST_MAIN_TAG";
  static constexpr char kRootRedDot[] = "MAIN_UI_QUEST";

  void Init();
  // At logout: the next role's entry pushes fill everything again.
  void ClearData();
  void Dispose();

  QuestPtr GetQuest(int32_t cfgId) const;
  AchievementPtr GetAchievement(int32_t cfgId) const;
  const AchievementPtr& CurrentAchievement() const { return m_currentAchievement; }
  // Every quest, completed ones too, in the order of QuestSortsBefore.
  std::vector<QuestPtr> GetQuestList() const;
  bool IsCompleteQuest(int32_t cfgId) const;
  // The claim of the quest screen.
  void RequestComplete(int32_t cfgId);

  // From the pushes.
  void AddQuestData(QuestPtr quest);
  void UpdateQuestProcess(int32_t cfgId, int32_t currentCount);
  void Accept(int64_t id, int32_t cfgId);
  void Complete(int64_t id, int32_t cfgId);
  void InitAchievementWithData(int32_t currentAchievementId, const std::vector<AchievementPtr>& list);
  void UpdateAchievement(int32_t cfgId, int32_t currentCount);
  void CompleteAchievement(int32_t cfgId, int32_t newCfgId);

 private:
  static void SetRedDot(int32_t cfgId, int32_t value);
  void OnDispose() override { Dispose(); }

  OrderedMap<int32_t, QuestPtr> m_questDic;
  OrderedMap<int32_t, AchievementPtr> m_achievementDic;
  AchievementPtr m_currentAchievement;
  QuestDispatcher m_dispatcher;
};

inline QuestManager& RoleQuests() { return QuestManager::Instance(); }

void RegisterQuestPushHandlers(game::PushHandlers& handlers);

}  // namespace emberwick::quests
