/*
 * Builds the chapters from the config tables, tracks which one is current and leads into and out
 * of battles. Requests go through the dispatcher and leave ChapterId alone; SetChapterId moves it,
 * and LoadChapterJson fills in a chapter's layout. The level and count reward lookups use the
 * current chapter, and while there is none they log and give nothing. OnInit must run first;
 * ResetData empties the progress but keeps the chapters.
 */
#include "features/campaign/main_level_manager.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "features/campaign/main_level_battle_mode.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "game/battle_mode/scene_gate.h"
#include "game/role/hero_roster.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::campaign {
namespace {

using framework::KLog;

}  // namespace

void MainLevelManager::OnInit() {
  // Each chapter is constructed with RedDotMgr, so its names are set up first.
  RedDotMgr.Init();
  ChapterId = CurMaxChapterId = MaxChapterId = LevelId = 0;
  m_chapterInfos.clear();

  const config::Tables& tables = config::ConfigureManager::CfgTable();
  for (const auto& row : tables.TbCfgMainLevelChapter().DataList()) {
    // A repeated id keeps its first row. MaxChapterId takes the highest id, not the number of
    // rows: ids 1, 2 and 5 give 5.
    m_chapterInfos.try_emplace(row.Id, row, RedDotMgr);
    MaxChapterId = std::max(MaxChapterId, row.Id);
  }
  // Levels and count rewards find their chapter by lookup, so the chapter loop has to be finished
  // by now.
  for (const auto& row : tables.TbMainLevel().DataList()) {
    if (ChapterInfo* chapter = GetChapterInfo(row.Chapter)) {
      chapter->AddLevelInfo(std::make_shared<MainLevelData>(row));
    } else {
      KLog::Error("LevelMgr.Init() Error: chapterId = {0}", int32_t{row.Chapter});
    }
  }
  for (const auto& row : tables.TbCfgChapterCountReward().DataList()) {
    if (ChapterInfo* chapter = GetChapterInfo(row.Chapter)) {
      chapter->AddCountRewardData(std::make_shared<CountRewardData>(row));
    }
  }
}

ChapterInfo* MainLevelManager::GetChapterInfo(int32_t chapterId) {
  const auto chapter = m_chapterInfos.find(chapterId);
  return chapter == m_chapterInfos.end() ? nullptr : &chapter->second;
}

ChapterInfo* MainLevelManager::CurChapterFor(std::string_view caller) {
  ChapterInfo* chapter = GetCurChapterInfo();
  if (!chapter) KLog::Error("{0}() Error: chapterInfo is null", caller);
  return chapter;
}

std::vector<LevelPtr> MainLevelManager::GetMainLevelDataList() {
  const ChapterInfo* chapter = CurChapterFor("GetMainLevelDataList");
  return chapter ? chapter->GetLevelData() : std::vector<LevelPtr>();
}

LevelPtr MainLevelManager::GetLevel(int32_t levelId) {
  const ChapterInfo* chapter = CurChapterFor("GetLevel");
  return chapter ? chapter->GetLevelInfo(levelId) : nullptr;
}

LevelPtr MainLevelManager::GetStartLevel() {
  const ChapterInfo* chapter = CurChapterFor("GetStartLevel");
  return chapter ? chapter->GetLevelInfo(chapter->StartLevelId) : nullptr;
}

void MainLevelManager::SetChapterId(int32_t chapterId) {
  ChapterId = chapterId;
  // Never falls here: after reaching 5, going back to 3 keeps 5, so IsChapterClean(3) holds and
  // IsChapterClean(5) does not.
  CurMaxChapterId = std::max(CurMaxChapterId, chapterId);
}

GameTask<> MainLevelManager::LoadChapterJson(int32_t chapterId) {
  const auto file =
      co_await framework::ResourceMgr::Instance().LoadAsset<engine::TextAsset>(Format("chapter_{0}", chapterId));
  // Not the current chapter: at login several arrive at once, and the last has become current by now.
  ChapterInfo* chapter = GetChapterInfo(chapterId);
  // A missing asset or an unknown chapter changes nothing and raises no event.
  if (!file || !chapter) co_return;
  chapter->SetChapterJson(config::ChapterLayout::Parse(file->text));
  chapter->UpdateLevelLock();
  chapter->CalculationCountReward();
  // Raised last, so that listeners find the new layout, locks and count rewards together.
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::MainLevelUpdate);
}

void MainLevelManager::RequestData(int32_t chapterId) {
  // Zero passes: ChapterId is 0 until a chapter is current, and RequestData() sends it. With a
  // MaxChapterId of 10, -1 and 11 stop here.
  if (chapterId < 0 || chapterId > MaxChapterId) return game::ShowTipText("关卡数据请求失败，章节Id错误");
  m_dispatcher.SendMainLevel(chapterId);
}

void MainLevelManager::GoNextChapter() {
  if (!IsLastChapter()) RequestData(ChapterId + 1);
}

void MainLevelManager::GoPrevChapter() {
  if (!IsFirstChapter()) RequestData(ChapterId - 1);
}

void MainLevelManager::GetChapterReward(int32_t chapterId) {
  if (chapterId < 0 || chapterId > MaxChapterId) return game::ShowTipText("领取章节奖励失败，章节Id错误");
  const ChapterInfo* chapter = GetChapterInfo(chapterId);
  // A chapter that is not cleared or already paid out ends quietly here, without a tip.
  if (chapter && chapter->isClean && !chapter->IsGetReward) RequestGetChapterReward(chapterId);
}

void MainLevelManager::RequestGetChapterCountReward(int32_t cfgId) {
  const ChapterInfo* chapter = CurChapterFor("RequestGetChapterCountReward");
  if (!chapter) return;
  const CountRewardPtr reward = chapter->GetCountRewardInfo(cfgId);
  if (!reward) return KLog::Error("RequestGetChapterCountReward() Error: rewardInfo is null");
  // The count is tested before the status: 7 cleared levels where 10 are needed give the tip with
  // 10 and send nothing.
  if (chapter->GetCleanLevelCount() < reward->NeedClearCount()) {
    return game::ShowTipText(framework::Localize("ui_main_level_rc_not_enough", reward->NeedClearCount()));
  }
  if (reward->Status == ECountRewardStatus::Claimed) {
    return game::ShowTipText(framework::Localize("ui_main_level_rc_reward_got"));
  }
  m_dispatcher.RequestGetChapterCountReward(chapter->Id, cfgId);
}

GameTask<> MainLevelManager::EnterGame(LevelPtr level) {
  // Without a hero that this game knows in the group, there would be nobody to fight.
  if (game::Roster().GetBattleHeroList().empty()) co_return game::ShowTip("tips_hero_group_empty");
  m_battleLevelData = level;
  // The coroutine holds its own pointer to the level, so a dialog that drops its one during the
  // wait does not end the level's life. The level must not be null.
  const int32_t error = co_await m_dispatcher.SendEnterLevel(level->ChapterId, level->LevelId);
  if (error != 0) co_return game::ShowTipText(Format("进入关卡失败，错误码:{0}", error));
  MainLevelBattleMode::Enter(std::move(level));
}

void MainLevelManager::RestartBattle() {
  if (m_battleLevelData) MainLevelBattleMode::Enter(m_battleLevelData);
}

void MainLevelManager::ExitGame() {
  game::EnterCity();
  m_battleLevelData = nullptr;
}

void MainLevelManager::ResetData() {
  // The ChapterInfo objects stay in the map, which keeps pointers from GetChapterInfo valid.
  // MaxChapterId stays too, because it comes from the tables.
  for (auto& [id, chapter] : m_chapterInfos) chapter.ClearData();
  m_battleLevelData = nullptr;
  ChapterId = CurMaxChapterId = 0;
}

}  // namespace emberwick::campaign
