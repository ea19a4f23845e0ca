/*
 * Makes the red dot names of levels and chapters and holds the set of chapters listed in the
 * constants table; Init fills both the chapter names and the set.
 */
#include "features/campaign/main_level_red_dot_mgr.h"

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/main_levels.h"
#include "engine/base/format.h"

namespace emberwick::campaign {

std::string MainLevelRedDotMgr::GetLevelRedDotName(int32_t chapterId, int32_t levelRowId) {
  // Chapter 3 and row 12 give "UI_ML|ML_SPEC_3_12"; the part before the bar repeats kRoot and has
  // to match it.
  return Format("UI_ML|ML_SPEC_{0}_{1}", chapterId, levelRowId);
}

void MainLevelRedDotMgr::Init() {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  m_countRewardNames.clear();
  ReddotChapter.clear();
  for (const auto& chapter : tables.TbCfgMainLevelChapter().DataList()) {
    m_countRewardNames[chapter.Id] = Format("UI_ML|ML_C_{0}", chapter.Id);
  }
  // Without this row the set stays empty and IsReddotChapter is false.
  if (const auto* row = tables.TbConstDefine().GetOrDefault(config::constant::kRedDotChapters)) {
    ReddotChapter.insert(row->ValueList.begin(), row->ValueList.end());
  }
}

std::string MainLevelRedDotMgr::GetChapterCountRewardRedDotName(int32_t chapterId) const {
  const auto name = m_countRewardNames.find(chapterId);
  return name == m_countRewardNames.end() ? "" : name->second;
}

}  // namespace emberwick::campaign
