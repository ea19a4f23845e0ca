// One role's main quests and its achievement chain on the server. A quest row's target is counted from the role's
// progress; a completed quest pays its rewards, counts toward the current achievement and opens its follow-ups.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "simserver/progress_feed.h"
#include "simserver/targets/target_count.h"

namespace emberwick::simserver {

struct DBQuestInfo {
  int64_t Id = 0;
  int32_t CfgId = 0;
  uint8_t Status = 0;
  int32_t CurrentProcess = 0;
};

struct DBQuestAchievementInfo {
  int64_t Id = 0;
  int32_t CfgId = 0;
  int32_t Count = 0;
  int32_t Status = 0;
};

struct DBQuestData {
  int32_t ArchievementCfgId = 0;
  std::vector<DBQuestInfo> QuestInfos;
  std::vector<DBQuestAchievementInfo> AchievementInfos;
};

}  // namespace emberwick::simserver

namespace emberwick::config {
struct CfgQuestBase;
}  // namespace emberwick::config
namespace emberwick::legacy {
class S2C_QuestInit;
class S2C_QuestAchievementInit;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

class SRolePlayer;

enum class EQuestStatus : uint8_t { NotAccept = 0, Accepted = 1, Completed = 2 };

struct SQuestBase {
  int64_t Id = 0;
  int32_t CfgId = 0;
  EQuestStatus Status = EQuestStatus::NotAccept;
  int32_t TargetType = 0;
  // The count as the client is sent it, and whether it has once reached the target; that stays.
  int32_t Count = 0;
  bool IsMet = false;
  const config::CfgQuestBase* Row = nullptr;

  targets::Target Target() const;
  // Stores the count and marks the target met when the count reaches it.
  void SetProgress(int32_t count);
  bool CheckCondition() const { return IsMet; }
};

struct SQuestAchievement {
  int32_t Id = 0;  // Its config id, also in pushes.
  int32_t CfgId = 0;
  int32_t CurrentCount = 0;  // Quests completed toward it.
  int32_t Status = 0;        // 1 completed; 2 refuses completion.
  int32_t TargetCount = 0;
  bool CheckComplete() const { return CurrentCount >= TargetCount; }
};

class SQuestManager {
 public:
  static constexpr int32_t kChainEnded = -1;

  explicit SQuestManager(SRolePlayer& player) : m_rolePlayer(player) {}

  // A role without saved quests is given every quest that opens a chain, and without an achievement id the first of
  // the chain as its current one.
  void LoadData(const DBQuestData& record);
  DBQuestData GetDBData() const;

  // Takes on a quest with a row, or takes one held back up again; null for a completed quest or one without a row.
  SQuestBase* Accept(int32_t cfgId);
  // Brings a quest just taken on up to the role's state; true when its progress is worth telling.
  bool QuestAcceptCheck(int32_t cfgId);
  SQuestBase* GetQuestData(int32_t cfgId);
  // Pays the rewards of a met quest; the error code.
  int32_t Complete(int32_t cfgId);

  int32_t UpdateAchievement(int32_t cfgId);
  int32_t CompleteAchievement(int32_t cfgId);
  void AcceptAchievement(int32_t cfgId);
  int32_t AchievementId() const { return m_achievementId; }
  SQuestAchievement* CurrentAchievement();

  // Moves every accepted quest that the event counts for, and pushes its new count.
  void OnProgress(const ProgressEvent& event);
  void PushProgress(const SQuestBase& quest, int64_t uniqueId);

  legacy::S2C_QuestInit BuildQuestInit() const;
  legacy::S2C_QuestAchievementInit BuildAchievementInit() const;
  const OrderedMap<int32_t, SQuestBase>& Quests() const { return m_questDic; }
  const OrderedMap<int32_t, SQuestAchievement>& Achievements() const { return m_achievementDic; }

 private:
  SQuestBase MakeQuest(int64_t id, int32_t cfgId, EQuestStatus status, int32_t count) const;
  int64_t NextQuestId();
  void Hold(SQuestBase quest);

  SRolePlayer& m_rolePlayer;
  OrderedMap<int32_t, SQuestBase> m_questDic;
  // Config ids by target kind, each list in the order its quests were taken on.
  std::map<int32_t, std::vector<int32_t>> m_questTargetDic;
  OrderedMap<int32_t, SQuestAchievement> m_achievementDic;
  int32_t m_achievementId = 0;
  int64_t CreateId = 0;
};

// What the requests and the progress feed do with a role's quests, pushes included.
struct SQuestService {
  // Whether the role could have been given the quest: one that opens a chain, or one whose quest before it is done.
  static bool IsReachable(SRolePlayer& player, int32_t cfgId);
  // No push for a quest that is refused.
  static void OnAcceptQuest(SRolePlayer& player, int64_t id, int32_t cfgId);
  // S2C_QuestComplete with the result, then the achievement's pushes and the follow-ups' accepts.
  static int32_t OnCompleteQuest(SRolePlayer& player, int64_t id, int32_t cfgId);
  static void UpdateAchievement(SRolePlayer& player);
  // The progress feed's listener: only the role that made progress moves.
  static void OnProgress(SRolePlayer& player, const ProgressEvent& event);
};

// The role's SQuestManager, which it saves under "QuestData".
SQuestManager& QuestMgr(SRolePlayer& player);

}  // namespace emberwick::simserver
