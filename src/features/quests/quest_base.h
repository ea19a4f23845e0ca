// One main quest and one achievement as the client mirrors them: what the server last sent, judged against the row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/bag/prop_data.h"
#include "game/targets/quest_target_condition.h"

namespace emberwick::config {
struct CfgQuestBase;
}  // namespace emberwick::config

namespace emberwick::quests {

// Completed: its reward has been taken.
enum class EQuestStatus : uint8_t { NotAccept = 0, Accepted = 1, Completed = 2 };

class QuestBase {
 public:
  // Without a row the quest has no condition and no rewards.
  void Init(int64_t id, int32_t cfgId, uint8_t status, int32_t currentCount);
  void SetProgress(int32_t progress);
  void SetStatus(EQuestStatus status) { Status = status; }
  void Dispose();

  const game::PropList& Rewards() const { return m_rewards; }
  const std::string& OpenUi() const;
  const std::vector<std::string>& OpenUiParams() const;
  int32_t CurrentCount() const { return m_questTarget ? m_questTarget->CurrentCount() : 0; }
  int32_t TargetCount() const { return m_questTarget ? m_questTarget->TargetCount() : 0; }
  float ProgressPercent() const { return m_questTarget ? m_questTarget->GetProgress() : 0; }
  bool IsCondition() const { return m_questTarget && m_questTarget->Check(); }
  // Claimable: met, and its reward not taken yet.
  bool IsClaimable() const { return IsCondition() && Status != EQuestStatus::Completed; }
  bool HasUINavigate() const { return m_questTarget && !OpenUi().empty(); }
  std::string GetDesc() const { return m_questTarget ? m_questTarget->GetDesc() : std::string(); }

  int64_t Id = 0;
  int32_t CfgId = 0;
  EQuestStatus Status = EQuestStatus::NotAccept;
  int32_t TargetType = 0;

 private:
  const config::CfgQuestBase* m_cfgQuestBase = nullptr;
  game::PropList m_rewards;
  std::unique_ptr<game::QuestTargetCondition> m_questTarget;
};

class QuestAchievement {
 public:
  // The id is not kept: an achievement is known by its config id.
  void Init(int64_t id, int32_t cfgId, int32_t currentCount, int32_t status);

  int32_t Id = 0;
  int32_t CfgId = 0;
  int32_t CurrentCount = 0;
  int32_t Status = 0;  // 1 once completed.
  int32_t TargetCount = 0;
  game::PropList RewardPropList;
  std::string Desc;  // A text key.
};

using QuestPtr = std::shared_ptr<QuestBase>;
using AchievementPtr = std::shared_ptr<QuestAchievement>;

// Highest status first, then highest percent, then lowest config id.
bool QuestSortsBefore(const QuestBase& a, const QuestBase& b);

}  // namespace emberwick::quests
