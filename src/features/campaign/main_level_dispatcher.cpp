/*
 * Carries the campaign's messages to and from the server. The two push handlers write the server's
 * state into the chapters and levels that MainLevelManager holds; the full one then loads the
 * layout, while the update one opens neighbours, recounts the rewards and raises an event. The
 * dispatcher's own methods send requests, and a claimed count reward runs through the same
 * recount.
 */
#include "features/campaign/main_level_dispatcher.h"

#include "features/campaign/main_level_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/main_levels.h"

namespace emberwick::campaign {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

// Returns false for a level that the chapter does not have, and changes nothing then.
bool ApplyStatus(const ChapterInfo& chapter, const live::S2C_MainLevelInfo& info) {
  const LevelPtr level = chapter.GetLevelInfo(info.levelid());
  if (level) level->SetStatus(ELevelStatus{info.status()});
  return level != nullptr;
}

// A chapter that this client does not know still becomes the current one, with what can be said of it logged.
void S2C_MainLevelHandler(const live::S2C_MainLevel& push) {
  MainLevelManager& manager = MainLevelManager::Instance();
  manager.SetCurLevel(push.currentlevelid());
  manager.SetChapterId(push.chapterid());
  KLog::Debug("当前关卡数据>> 当前章节Id:{0} 当前进行中的关卡Id:{1} 是否已领取奖励:{2} 是否已通关:{3}",
              push.chapterid(), push.currentlevelid(), push.isgetreward(), push.isclean());

  ChapterInfo* chapter = manager.GetChapterInfo(push.chapterid());
  for (const live::S2C_MainLevelInfo& info : push.levelinfolist()) {
    // Without a chapter no level can be found, so each one in the push is logged.
    if (chapter && ApplyStatus(*chapter, info)) continue;
    KLog::Error("S2C_MainLevelHandler Error: levelData is null, levelId = {0}", info.levelid());
  }
  if (!chapter) {
    KLog::Error("S2C_MainLevelHandler Error: chapterInfo is null, chapterId = {0}", push.chapterid());
  } else {
    for (const live::S2C_CountRewardInfo& reward : push.countrewardlist()) {
      chapter->SetCountRewardStatus(reward.cfgid(), ECountRewardStatus{reward.status()});
    }
    chapter->IsGetReward = push.isgetreward() > 0;
    chapter->isClean = push.isclean() > 0;
  }
  // Comes after the statuses, and also runs for an unknown chapter.
  manager.LoadChapterJson(push.chapterid());
}

void S2C_MainLevelUpdateHandler(const live::S2C_MainLevelUpdate& push) {
  MainLevelManager& manager = MainLevelManager::Instance();
  ChapterInfo* chapter = manager.GetChapterInfo(push.chapterid());
  // Unlike the full push, an update for an unknown chapter changes nothing, not even the current
  // level.
  if (!chapter) return KLog::Error("S2C_MainLevelUpdate names the unknown chapter {0}", push.chapterid());
  chapter->isClean = push.chapterisclean() > 0;
  if (push.has_levelinfolist()) ApplyStatus(*chapter, push.levelinfolist());
  manager.SetCurLevel(push.currentlevelid());
  // The new status has to be in place first: the neighbours open from cleared levels, and the
  // rewards go by their count. The event comes last so that listeners read the finished state.
  chapter->UpdateLevelLock();
  chapter->CalculationCountReward();
  GameEventController::Instance().OnEvent(EGameEventEnum::MainLevelUpdate);
}

}  // namespace

void RegisterMainLevelPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_MainLevelHandler);
  handlers.Add(S2C_MainLevelUpdateHandler);
}

void MainLevelDispatcher::SendMainLevel(int32_t chapterId) {
  live::C2S_MainLevel message;
  message.set_chapterid(chapterId);
  game::NetMgr::Instance().Send(message);
}

GameTask<int32_t> MainLevelDispatcher::SendEnterLevel(int32_t chapterId, int32_t levelId) {
  live::C2S_MainLevelEnter request;
  request.set_chapterid(chapterId);
  request.set_levelid(levelId);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  // Hands on the server's error code as it is; the other replies here treat 0 as success.
  co_return reply.error();
}

GameTask<> MainLevelDispatcher::RequestGetChapterReward(int32_t chapterId) {
  live::C2S_GetChapterReward request;
  request.set_chapterid(chapterId);
  OnGetChapterReward(co_await game::NetMgr::Instance().Call(request));
}

void MainLevelDispatcher::OnGetChapterReward(const live::S2C_GetChapterReward& reply) {
  if (reply.error() != 0) return;
  game::ShowTip("ui_main_level_already_get_chapter_reward");
}

GameTask<> MainLevelDispatcher::RequestGetChapterCountReward(int32_t chapterId, int32_t cfgId) {
  live::C2S_GetChapterCountReward request;
  request.set_chapterid(chapterId);
  request.set_cfgid(cfgId);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  // Looked up after the wait, so no chapter pointer is held while the reply is on its way.
  ChapterInfo* chapter = m_manager.GetChapterInfo(chapterId);
  if (reply.error() != 0 || !chapter) co_return;
  // Claimed before the recount, so that ClearCountRewardCount includes it and the dot goes out
  // unless another reward is still claimable.
  chapter->SetCountRewardStatus(cfgId, ECountRewardStatus::Claimed);
  chapter->CalculationCountReward();
  GameEventController::Instance().OnEvent(EGameEventEnum::MainChapterCountRewardUpdate, chapterId, cfgId);
}

}  // namespace emberwick::campaign
