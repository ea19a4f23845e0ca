/*
 * Builds a role's chapters from the configuration tables, lays the saved progress over them, and
 * turns won battles and reward claims into items, messages to the client and progress reports.
 * Nothing here grows the chapter or level lists after construction, so the pointers from
 * GetChapter and GetLevelInfo hold while a request is handled.
 */
#include "simserver/levels/level_mgr.h"

#include <algorithm>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "framework/core/log/klog.h"
#include "protocol/legacy/main_levels.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver {
namespace {

const config::ChapterLayout& LayoutOf(const ServerContent& content, int32_t chapterId) {
  // Shared by the chapters without a layout. It is static because SChapterInfo keeps the layout's
  // address, and a local object would leave that dangling.
  static const config::ChapterLayout kEmpty;
  const auto found = content.ChapterLayouts.find(chapterId);
  return found == content.ChapterLayouts.end() ? kEmpty : found->second;
}

void FillLevelInfo(const SMainLevelInfo& level, legacy::MainLevelInfo& info) {
  info.set_chapterid(level.Row->Chapter);
  info.set_levelid(level.LevelId());
  info.set_status(level.Status);
}

}  // namespace

SLevelMgr::SLevelMgr(SRolePlayer& player) : m_player(player) {
  for (const auto& row : player.Tables().TbCfgMainLevelChapter().DataList()) {
    m_chapters.emplace_back(row, LayoutOf(player.Context().content, row.Id));
    m_maxChapter = std::max(m_maxChapter, row.Id);
  }
  // The chapters must all exist by now, since each level is placed by its chapter's id. A level of
  // an unknown chapter is logged and left out.
  for (const auto& row : player.Tables().TbMainLevel().DataList()) {
    if (SChapterInfo* chapter = GetChapter(row.Chapter)) {
      chapter->AddLevelInfo(row);
    } else {
      framework::KLog::Error("LevelMgr.Init() Error: chapterId = {0}", int32_t{row.Chapter});
    }
  }
}

void SLevelMgr::LoadData(const DBMainLevelData& record) {
  m_lastChapter = std::max(record.CurrentChapterId, 1);
  for (SChapterInfo& chapter : m_chapters) {
    // The walk goes over the configured chapters, not the saved ones. A chapter without a record
    // loads an empty one, which wipes its earlier progress, and a saved chapter that is not
    // configured is dropped.
    const auto saved = std::ranges::find(record.Chapters, chapter.ChapterId(), &DBMainLevelChapter::ChapterId);
    chapter.LoadData(saved == record.Chapters.end() ? DBMainLevelChapter{} : *saved);
  }
}

DBMainLevelData SLevelMgr::GetDBData() const {
  DBMainLevelData record{m_lastChapter, {}};
  for (const SChapterInfo& chapter : m_chapters) record.Chapters.push_back(chapter.GetDBData());
  return record;
}

SChapterInfo* SLevelMgr::GetChapter(int32_t chapterId) {
  const auto found = std::ranges::find(m_chapters, chapterId, &SChapterInfo::ChapterId);
  return found == m_chapters.end() ? nullptr : &*found;
}

void SLevelMgr::SendClientLevelInfo(int32_t chapterId) {
  const SChapterInfo* chapter = GetChapter(chapterId);
  if (!chapter) return;
  // Set only once the chapter is known to exist, so an unknown id leaves the saved current chapter
  // as it was.
  m_lastChapter = chapterId;
  legacy::S2C_MainLevel view;
  view.set_chapterid(chapterId);
  view.set_currentlevelid(chapter->CurrentLevelId);
  view.set_isgetreward(chapter->IsGetReward);
  for (const SMainLevelInfo& level : chapter->GetLevelInfosList()) {
    // Locked levels are not sent, so a chapter without progress goes out with an empty list.
    if (level.Status > SMainLevelInfo::kLocked) FillLevelInfo(level, *view.add_levelinfolist());
  }
  m_player.Push(std::move(view));
}

int32_t SLevelMgr::GetChapterReward(int32_t chapterId) {
  SChapterInfo* chapter = GetChapter(chapterId);
  if (!chapter) return kInvalidRequest;
  if (chapter->IsGetReward) return kChapterRewardAlreadyTaken;
  // Raised before anything is paid, so a repeated claim stops at the check above.
  chapter->IsGetReward = true;
  m_player.AddItems(SPropData::ListOf(m_player.Tables(), chapter->GetReward()));
  OfflineRewardMgr(m_player).SetChapterId(chapterId);
  m_player.Report(progress::ChapterFinished{chapterId});
  return SErrorCode::Success;
}

void SLevelMgr::OnFightComplete(int32_t chapterId, int32_t levelId, int32_t pointCount) {
  SChapterInfo* chapter = GetChapter(chapterId);
  const SMainLevelInfo* level = chapter ? chapter->GetLevelInfo(levelId) : nullptr;
  if (!level) return;
  // Only the first win changes the chapter, but the points and rewards below are paid on every
  // call, so a level won again pays again.
  chapter->CompleteLevel(levelId);
  PayBattlePoints(pointCount);
  m_player.AddItems(SPropData::ListOf(m_player.Tables(), level->Row->Reward));

  legacy::S2C_MainLevelUpdate update;
  update.set_chapterid(chapterId);
  update.set_currentlevelid(levelId);
  // Reads the status through the same pointer after CompleteLevel has changed it in place, so the
  // client sees the level as cleared.
  FillLevelInfo(*level, *update.mutable_levelinfolist());
  m_player.Push(std::move(update));
  m_player.Report(progress::BattleWon{chapterId, levelId, chapter->GetCompletedLevelCount()});
}

void SLevelMgr::PayBattlePoints(int32_t pointCount) {
  const auto* pointItem = m_player.Tables().TbConstDefine().GetOrDefault(config::constant::kBattlePointItem);
  // Nothing is paid for a count of zero or less, or when the constant is missing or names an item
  // that the item table lacks.
  if (pointCount <= 0 || !pointItem || !m_player.Tables().TbItemBase().GetOrDefault(pointItem->ValueInt)) return;
  m_player.AddItem(pointItem->ValueInt, pointCount, false);
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBMainLevelInfo, LevelId, Status)
RECORD_FIELDS(DBMainLevelChapter, ChapterId, IsGetReward, LevelInfos)
RECORD_FIELDS(DBMainLevelData, CurrentChapterId, Chapters)

namespace {

const ManagedRecord<DBMainLevelData, SLevelMgr> kSection({.key = "MainLevelData", .part = SavePart::Role, .place = 3});
// A plain list with no manager around it: callers read and change it through the reference that
// ClaimedCountRewards returns.
const KeptRecord<std::vector<int32_t>> kCountRewards({.key = "ClaimedCountRewards",
                                                      .part = SavePart::Live,
                                                      .place = 4});

}  // namespace

SLevelMgr& LevelMgr(SRolePlayer& player) { return kSection.Of(player); }
std::vector<int32_t>& ClaimedCountRewards(SRolePlayer& player) { return kCountRewards.Of(player); }

}  // namespace emberwick::simserver
