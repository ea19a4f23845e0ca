/*
 * Turns the number lists of an unlock row into condition objects and answers whether all of them
 * hold. In each list the first number picks the kind and the second is the target. A group keeps
 * one condition per kind, and its check asks each in turn until one fails. The conditions read the
 * role data and the main levels at the moment of the check, so no result is stored here.
 */
#include "features/items/unlocks/unlock_condition.h"

#include <algorithm>

#include "app/role/role_player_manager.h"
#include "config/configure_manager.h"
#include "features/items/main_levels/main_level_manager.h"
#include "framework/core/log/klog.h"

namespace emberwick::items {
namespace {

// Reaching or passing the target is enough: with target 3, a SceneGuide of 3 or 4 passes and 2
// does not.
class UnlockConditionCompleteGuideLevel : public UnlockCondition {
  bool CheckCondition(std::string& error) const override {
    return app::RolePlayerManager::Instance().RoleData().SceneGuide >= m_target;
  }
};

class UnlockConditionCompleteMainChapter : public UnlockCondition {
  bool CheckCondition(std::string& error) const override {
    return MainLevelManager::Instance().IsChapterClean(m_target);
  }
};

// The target is the level's row, which knows its chapter.
class UnlockConditionCompleteMainLevel : public UnlockCondition {
  bool CheckCondition(std::string& error) const override {
    const auto* row = config::ConfigureManager::CfgTable().TbMainLevel().GetOrDefault(m_target);
    // Each lookup depends on the one before, so a target without a row leaves the chapter null as
    // well and also reports "chapter not exist".
    const ChapterInfo* chapter = row ? MainLevelManager::Instance().GetChapterInfo(row->Chapter) : nullptr;
    const LevelPtr level = chapter ? chapter->GetLevelInfo(row->LevelId) : nullptr;
    if (!level) error = chapter ? "level not exist" : "chapter not exist";
    return level && level->Status == ELevelStatus::Cleared;
  }
};

class UnlockConditionCompleteTask : public UnlockCondition {
  // TODO(quests): QuestManager::IsCompleteQuest(m_target)
  bool CheckCondition(std::string& error) const override { return false; }
};

class UnlockConditionStartDay : public UnlockCondition {
  bool CheckCondition(std::string& error) const override { return true; }
};

std::unique_ptr<UnlockCondition> ConditionOfKind(int32_t kind) {
  switch (kind) {
    case 1: return std::make_unique<UnlockConditionCompleteGuideLevel>();
    case 2: return std::make_unique<UnlockConditionCompleteMainChapter>();
    case 3: return std::make_unique<UnlockConditionCompleteMainLevel>();
    case 4: return std::make_unique<UnlockConditionCompleteTask>();
    case 5: return std::make_unique<UnlockConditionStartDay>();
    default: return nullptr;
  }
}

}  // namespace

std::unique_ptr<UnlockCondition> UnlockCondition::CreateCondition(std::span<const int32_t> params) {
  // The empty test must come first, because the kind is read from params[0].
  auto condition = params.empty() ? nullptr : ConditionOfKind(params[0]);
  if (!condition) return nullptr;
  condition->ConditionTypeId = params[0];
  // A list that holds the kind alone, such as {5}, keeps the target's default.
  if (params.size() > 1) condition->m_target = params[1];
  return condition;
}

void UnlockConditionGroup::Init(const config::CfgUnlockBase& row) {
  m_conditions.clear();
  for (const auto& params : row.ConditionParams) {
    auto condition = UnlockCondition::CreateCondition(params);
    // The first condition of a kind wins: {1, 3} followed by {1, 7} keeps target 3 and logs the
    // second. A list that gave no condition is skipped without a log.
    if (condition && !m_conditions.try_emplace(params[0], std::move(condition)).second) {
      framework::KLog::Error("Unlock {0} has a second condition of kind {1}, which is ignored", row.Id, params[0]);
    }
  }
}

bool UnlockConditionGroup::CheckCondition() const {
  std::string error;
  // A group without conditions passes, since all_of is true for an empty map.
  return std::ranges::all_of(m_conditions, [&](const auto& entry) { return entry.second->CheckCondition(error); });
}

}  // namespace emberwick::items
