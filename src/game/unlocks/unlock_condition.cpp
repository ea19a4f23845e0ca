/*
 * Turns a row's parameter lists into condition objects and checks them against the player's
 * progress. Init passes each list through CreateCondition, which picks a class by the first number
 * and stores the second as the target. The group then holds one condition for each kind, and
 * CheckCondition asks them in turn until one fails.
 */
#include "game/unlocks/unlock_condition.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_manager.h"

namespace emberwick::game {
namespace {

class UnlockConditionCompleteGuideLevel : public UnlockCondition {
  bool CheckCondition(std::string& error) const override {
    return game::RolePlayerManager::Instance().RoleData().SceneGuide >= m_target;
  }
};

// Kinds 2 and 3 (a chapter or a level cleared) belong to the campaign, 4 (a quest done) to the quests; while no
// feature answers a kind, its condition is not met.
class UnlockConditionOfFeature : public UnlockCondition {
  // One class serves three kinds, so the kind goes along with the target. It must be set before
  // the first check, which CreateCondition sees to.
  bool CheckCondition(std::string& error) const override {
    return Features().CheckUnlock(ConditionTypeId, m_target, error).value_or(false);
  }
};

class UnlockConditionStartDay : public UnlockCondition {
  bool CheckCondition(std::string& error) const override { return true; }
};

std::unique_ptr<UnlockCondition> ConditionOfKind(int32_t kind) {
  switch (kind) {
    case 1: return std::make_unique<UnlockConditionCompleteGuideLevel>();
    case 2:
    case 3:
    case 4: return std::make_unique<UnlockConditionOfFeature>();
    case 5: return std::make_unique<UnlockConditionStartDay>();
    default: return nullptr;
  }
}

}  // namespace

std::unique_ptr<UnlockCondition> UnlockCondition::CreateCondition(std::span<const int32_t> params) {
  auto condition = params.empty() ? nullptr : ConditionOfKind(params[0]);
  if (!condition) return nullptr;
  condition->ConditionTypeId = params[0];
  // A list with the kind alone keeps the target 0.
  if (params.size() > 1) condition->m_target = params[1];
  return condition;
}

void UnlockConditionGroup::Init(const config::CfgUnlockBase& row) {
  m_conditions.clear();
  for (const auto& params : row.ConditionParams) {
    auto condition = UnlockCondition::CreateCondition(params);
    // For the lists [1, 5] and [1, 9] the first stays, so the target is 5 and the second is only
    // logged. A list that gives no condition is skipped without a line in the log.
    if (condition && !m_conditions.try_emplace(params[0], std::move(condition)).second) {
      framework::KLog::Error("Unlock {0} has a second condition of kind {1}, which is ignored", row.Id, params[0]);
    }
  }
}

bool UnlockConditionGroup::CheckCondition() const {
  std::string error;
  // A group without conditions passes. What a condition writes to the error is dropped here.
  return std::ranges::all_of(m_conditions, [&](const auto& entry) { return entry.second->CheckCondition(error); });
}

}  // namespace emberwick::game
