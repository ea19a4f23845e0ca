/*
 * Copies a row of the activity table into the record that the list and the battle read, resolving
 * reward ids into items on the way. Name and description are instead looked up through the kept
 * row at each call.
 */
#include "features/activities/activity_item_data.h"

#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::activities {
namespace {

// Year, month and day of the start, then of the end.
constexpr size_t kTimeValueCount = 6;

}  // namespace

void ActivityItemData::LoadDataWithConfig(const config::CfgActivity& row) {
  m_cfg = &row;
  // A level of 0 means unscaled, not a factor of 0.
  LevelDifficulty = row.MonsterLevel == 0 ? 1.f : config::FromBasisPoints(row.MonsterLevel);
  m_typeValue = row.TypeValue;
  m_levelType = row.LevelType;
  ID = row.Id;
  Icon = row.Icon;
  // A value outside the enum, such as 3 or -1, counts as UnUse.
  UseType = row.IsUse >= 0 && row.IsUse <= static_cast<int32_t>(EActivityUseType::Dev) ? EActivityUseType{row.IsUse}
                                                                                       : EActivityUseType::UnUse;
  const auto& time = row.TimeValue;
  Time = time.size() == kTimeValueCount
             ? Format("{0}.{1}.{2}-{3}.{4}.{5}", time[0], time[1], time[2], time[3], time[4], time[5])
             : std::string();
  m_rewardList.clear();
  const auto& rewards = config::ConfigureManager::CfgTable().TbActivityReward();
  for (const int32_t rewardId : row.RewardId) {
    const config::CfgActivityReward* reward = rewards.GetOrDefault(rewardId);
    if (!reward) {
      framework::KLog::Error("活动奖励初始错误，活动Id:{0}  活动索引Id:{1}", row.Id, rewardId);
      // An unknown reward id costs only its own items; the rest still load.
      continue;
    }
    for (const config::CfgNeedItem& item : reward->Reward) m_rewardList.emplace_back(item);
  }
  // Only the first scene is used, and 0 stands for none.
  SceneId = row.SceneConfig.empty() ? 0 : row.SceneConfig[0];
}

void ActivityItemData::Dispose() {
  m_rewardList.clear();
  // From here on Name and Desc return empty strings.
  m_cfg = nullptr;
}

std::string ActivityItemData::Name() const { return m_cfg ? framework::Localize(m_cfg->Name) : std::string(); }

std::string ActivityItemData::Desc() const { return m_cfg ? framework::Localize(m_cfg->Des) : std::string(); }

}  // namespace emberwick::activities
