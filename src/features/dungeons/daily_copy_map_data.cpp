/*
 * Copies part of a dungeon's config row into its record and keeps a pointer to the row for the
 * rest. The getters read through that pointer, so they give the row's values between Init and
 * Dispose and a fallback otherwise. Tickets arrive separately through SetData, and the fight's
 * target and rewards are filled in at entry.
 */
#include "features/dungeons/daily_copy_map_data.h"

namespace emberwick::dungeons {
namespace {

// The getters return references, so their fallbacks need static storage; a local would dangle.
const std::string kNone;
const std::vector<float> kNoOffset;

}  // namespace

void DailyCopyMapData::Init(int32_t copyId, const config::CfgDailyCopyMap& cfg) {
  CopyId = copyId;
  m_cfg = &cfg;
  Name = cfg.Name;
  ShowProps.clear();
  for (const config::CfgNeedItem& item : cfg.ShowRewards) ShowProps.emplace_back(item.Id, item.Num, false);
}

void DailyCopyMapData::SetData(int32_t count, int64_t ticketRefreshTime) {
  Count = count;
  TicketRefreshTime = ticketRefreshTime;
}

void DailyCopyMapData::ClearData() { SetData(0, 0); }

void DailyCopyMapData::Dispose() {
  CopyId = 0;
  Count = 0;
  Name.clear();
  ShowProps.clear();
  // From here on the getters give their fallbacks instead of reading the row.
  m_cfg = nullptr;
}

const std::string& DailyCopyMapData::IconBorder() const { return m_cfg ? m_cfg->IconBorder : kNone; }
const std::string& DailyCopyMapData::IconMain() const { return m_cfg ? m_cfg->IconMain : kNone; }
const std::string& DailyCopyMapData::UIPanel() const { return m_cfg ? m_cfg->OpenUi : kNone; }
const std::vector<float>& DailyCopyMapData::IconMainOffSet() const { return m_cfg ? m_cfg->IconMainOffset : kNoOffset; }
float DailyCopyMapData::IconMainScale() const { return m_cfg ? m_cfg->IconMainScale : 0; }
int32_t DailyCopyMapData::UnlockId() const { return m_cfg ? m_cfg->UnlockId : 0; }

void DailyCopyBattleData::SetTarget(int32_t levelType, std::vector<int32_t> typeValue) {
  m_levelType = levelType;
  m_typeValue = std::move(typeValue);
}

void DailyCopyBattleData::SetReward(const std::vector<config::CfgNeedItem>& rewards) {
  // A second call replaces the rewards instead of adding to them.
  m_rewardList.clear();
  for (const config::CfgNeedItem& item : rewards) m_rewardList.emplace_back(item.Id, item.Num, false);
}

}  // namespace emberwick::dungeons
