/*
 * Carries feedback requests to the server and their results to the screens. The manager passes
 * each request to its dispatcher, whose coroutines wait for the reply, turn the wire messages into
 * local types and hand them back to the manager. The manager then raises the event that screens
 * listen to; a successful submission raises its event from the dispatcher itself. Requests return
 * nothing to the caller, so events are how a screen learns the outcome.
 */
#include "features/feedback/feed_back_manager.h"

#include <algorithm>
#include <iterator>

#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/net/net_mgr.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/social.h"

namespace emberwick::feedback {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using live::ErrorCode;

// The server's own codes for a feedback beyond the bounds it keeps: the form does not know them, so the player is told.
constexpr game::ErrorTip kSubmitTips[] = {{200005, "ui_feedback_too_long"}, {200006, "ui_feedback_too_many"}};

}  // namespace

// Entries come from a pool and are used again, so every field is set back here. A field added to
// the class needs its line too, or a new entry could start with an old value.
void FeedBackSmallInfo::ReSet() {
  Id = 0;
  CreateTime = 0;
  Status = 0;
  OwnerName.clear();
  Title.clear();
}

// The texts are taken by value, so the coroutine owns them whatever happens to the caller's
// strings.
GameTask<> FeedBackDispatcher::RequestSubmitFeedBack(std::string title, std::string content, std::string contact) {
  live::C2S_SubmitFeedBack request;
  request.set_title(std::move(title));
  request.set_content(std::move(content));
  request.set_contact(std::move(contact));
  // A failed call leaves the feedback as it was.
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  // The listed codes end in a tip and no log: 200005 shows ui_feedback_too_long. Other errors are
  // logged without a tip. Neither way raises the success event.
  if (std::ranges::find(kSubmitTips, reply->error(), &game::ErrorTip::code) != std::end(kSubmitTips)) {
    game::ShowErrorTip(reply->error(), kSubmitTips);
    co_return;
  }
  if (reply->error() != ErrorCode::ERR_Success) co_return KLog::Error(reply->message());
  GameEventController::Instance().OnEvent(EGameEventEnum::FeedBackSubmitSuss);
  game::ShowTip("ui_feedback_submit_suss");
}

GameTask<> FeedBackDispatcher::RequestFeedBackList() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_GetFeedBackList(), game::OnFailure{});
  if (!reply) co_return;
  if (reply->error() != ErrorCode::ERR_Success) co_return KLog::Error(reply->message());
  // The list is built in full before it is handed over, so a failed reply leaves the manager's
  // former list in place.
  std::vector<FeedBackSmallInfoPtr> list;
  for (const live::MessageFeedBackInfo& wire : reply->feedbackinfos()) {
    FeedBackSmallInfoPtr info = FeedBackSmallInfo::Create();
    info->Id = wire.id();
    info->Title = wire.title();
    info->CreateTime = wire.createtime();
    info->Status = wire.status();
    info->OwnerName = wire.owner();
    list.push_back(std::move(info));
  }
  // An empty list changes nothing and tells nobody.
  if (!list.empty() && feedBackManager) feedBackManager->UpdateFeedBackInfo(std::move(list));
}

GameTask<> FeedBackDispatcher::RequestFeedBackDetail(int64_t id) {
  live::C2S_GetFeedBackDetail request;
  request.set_feedbackid(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  if (reply->error() != ErrorCode::ERR_Success) co_return KLog::Error(reply->message());
  const live::MessageFeedBackDetailInfo& wire = reply->messageinfo();
  // Each reply gets a new object, shared with whoever receives the event, so a later reply does
  // not alter a detail that a screen still holds.
  auto detail = std::make_shared<FeedBackDetailInfo>();
  detail->Id = wire.id();
  detail->OwnerName = wire.owner();
  detail->Title = wire.title();
  detail->CreateTime = wire.createtime();
  // The messages keep the order in which the server sent them; nothing is sorted here.
  for (const live::MessageFeedBackDetailInfoNode& node : wire.infonode()) {
    detail->FeedBackDetailList.push_back(
        {.SenderName = node.sneder(), .Content = node.content(), .CreateTime = node.time()});
  }
  if (feedBackManager) feedBackManager->UpdateDetailInfo(detail);
}

void FeedBackManager::OnInit() {
  feedBackDispatcher = std::make_unique<FeedBackDispatcher>();
  // The dispatcher needs its manager before a reply arrives, since list and detail replies are
  // dropped while the pointer is null.
  feedBackDispatcher->Init(this);
  FeedBackList.clear();
}

void FeedBackManager::OnDispose() {
  // The link back is cut before the dispatcher is let go, so that it no longer points at a manager
  // being disposed.
  if (feedBackDispatcher) feedBackDispatcher->Init(nullptr);
  feedBackDispatcher.reset();
  FeedBackList.clear();
}

void FeedBackManager::ClearData() {
  // Release has to come before the clear, which drops the list's pointers. No event is raised, so
  // screens are not told.
  for (const FeedBackSmallInfoPtr& info : FeedBackList) info->Release();
  FeedBackList.clear();
}

void FeedBackManager::RequestSubmitFeedBack(const std::string& title, const std::string& content,
                                            const std::string& contact) {
  // Without a dispatcher, before OnInit or after OnDispose, the request is silently dropped. The
  // returned task is not awaited. Both hold for the two requests below as well.
  if (feedBackDispatcher) feedBackDispatcher->RequestSubmitFeedBack(title, content, contact);
}

void FeedBackManager::RequestFeedBackList() {
  if (feedBackDispatcher) feedBackDispatcher->RequestFeedBackList();
}

void FeedBackManager::RequestFeedBackDetail(int64_t id) {
  if (feedBackDispatcher) feedBackDispatcher->RequestFeedBackDetail(id);
}

void FeedBackManager::UpdateFeedBackInfo(std::vector<FeedBackSmallInfoPtr> list) {
  // The new list is stored before the event goes out, so a listener that calls GetFeedBackList
  // gets the new entries.
  FeedBackList = std::move(list);
  GameEventController::Instance().OnEvent(EGameEventEnum::FeedBackListUpdate);
}

void FeedBackManager::UpdateDetailInfo(const std::shared_ptr<FeedBackDetailInfo>& detail) {
  GameEventController::Instance().OnEvent(EGameEventEnum::FeedBackDetailUpdate, detail);
}

}  // namespace emberwick::feedback
