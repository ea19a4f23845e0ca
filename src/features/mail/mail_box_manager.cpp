/*
 * Holds the role's mails in a list and an id lookup that share the same records, and keeps a red
 * dot for each mail in step with its status. A request starts in the manager, which checks local
 * state and passes the id to the dispatcher. The dispatcher waits for the reply and writes the
 * outcome back through the manager, whose notifying methods raise the events that the screens
 * hear. Batch replies use the methods without notice and raise one list event at the end. Dispose
 * clears the dispatcher's manager pointer, which is why it is tested after each wait.
 */
#include "features/mail/mail_box_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/base/format.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/mail.h"

namespace emberwick::mail {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using framework::Localize;
using live::ErrorCode;

constexpr std::string_view kSeparator = "@@";
constexpr auto kClaimed = static_cast<int32_t>(EMailBoxStatus::AlreadyGetReward);

void Raise(EGameEventEnum event) { GameEventController::Instance().OnEvent(event); }
void Raise(EGameEventEnum event, int64_t id) { GameEventController::Instance().OnEvent(event, id); }

// A pushed mail joins the present list and raises MailInfoAdd; it does not cause the whole list to
// be fetched again.
void S2C_MailAddHandler(const live::S2C_MailAdd& push) { RoleMail().AddMailInfo(MailInfo::Create(push.mailinfo())); }

}  // namespace

void RegisterMailPushHandlers(game::PushHandlers& handlers) { handlers.Add(S2C_MailAddHandler); }

std::string ParseLocalizedContent(const std::string& content) {
  if (content.empty()) return {};
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    // For "k@@5", end is 1, so the first part is "k" and start moves to 3. The next search finds
    // nothing, takes "5" up to the end and leaves the loop. A trailing separator adds an empty
    // last argument.
    const size_t end = content.find(kSeparator, start);
    parts.emplace_back(content.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + kSeparator.size();
  }
  std::string text = framework::LocalizationManager::Instance().GetValue(parts.front());
  // A key without arguments skips formatting, so braces in its text stay as they are.
  if (parts.size() == 1) return text;
  const std::vector<FormatArgument> arguments(parts.begin() + 1, parts.end());
  return FormatList(text, arguments);
}

MailInfoPtr MailInfo::Create(const live::MailInfo& wire) {
  MailInfoPtr info = Create();
  // Set before the text fields, because both content and title branch on it. Only the content is
  // split into arguments; the title is looked up whole.
  info->IsParseLocalize = wire.iskeyparse() != 0;
  info->Content = info->IsParseLocalize ? ParseLocalizedContent(wire.content()) : wire.content();
  for (const live::ItemInfo& item : wire.itemlist()) info->PropDatas.emplace_back(item.itemid(), item.count(), false);
  info->SendTime = wire.sendtime();
  info->SenderName = wire.sendername();
  info->Status = wire.status();
  info->Title = info->IsParseLocalize ? Localize(wire.title()) : wire.title();
  info->UID = wire.id();
  return info;
}

// Brings a pooled record back to its defaults. Create from the wire appends to PropDatas and sets
// neither ExpireTime nor Type, so whatever is left uncleared here would turn up in the next mail.
// A new field needs its line here too.
void MailInfo::ReSet() {
  UID = 0;
  Status = 0;
  SendTime = 0;
  ExpireTime = 0;
  Type = 0;
  IsParseLocalize = false;
  SenderName.clear();
  Title.clear();
  Content.clear();
  PropDatas.clear();
}

GameTask<> MailBoxDispatcher::SendGetAllMailInfos() {
  // A failed call, like a refused list, keeps the mails shown until then.
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_MailInfoData(), game::OnFailure{});
  if (!reply || !m_mailBoxManager || reply->error() != ErrorCode::ERR_Success) co_return;
  std::vector<MailInfoPtr> list;
  list.reserve(static_cast<size_t>(reply->mailinfolist_size()));
  for (const live::MailInfo& wire : reply->mailinfolist()) list.push_back(MailInfo::Create(wire));
  m_mailBoxManager->InitAllMailInfos(std::move(list));
}

GameTask<> MailBoxDispatcher::SendReadMail(int64_t id) {
  live::C2S_MailRead request;
  request.set_mailid(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  if (reply->error() != ErrorCode::ERR_Success) co_return game::ShowTip("ui_mail_not_found");
  // The new status is the one in the reply, not an assumed Read.
  if (m_mailBoxManager) m_mailBoxManager->UpdateMailInfoStatus(id, reply->status());
}

GameTask<> MailBoxDispatcher::SendGetMailReward(int64_t id) {
  live::C2S_MailGetReward request;
  request.set_mailid(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  // Only success changes the record. The known refusals have their own tips, and any other code is
  // put into the general failure text.
  switch (reply->error()) {
    case ErrorCode::ERR_Success:
      if (m_mailBoxManager) m_mailBoxManager->UpdateMailInfoStatus(id, reply->status());
      co_return game::ShowTip("ui_mail_get_success");
    case ErrorCode::ERR_MailBoxMailIdInValid: co_return game::ShowTip("ui_mail_not_found");
    case ErrorCode::ERR_MailBoxMailAlreadyGetReward: co_return game::ShowTip("ui_mail_alreay_get");
    case ErrorCode::ERR_MailBoxMailNoReward: co_return game::ShowTip("ui_mail_not_attach");
    default: co_return game::ShowTipText(Localize("ui_mail_get_fail", reply->error()));
  }
}

GameTask<> MailBoxDispatcher::SendMailDelete(int64_t id) {
  live::C2S_MailRemove request;
  request.set_mailid(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  if (reply->error() != ErrorCode::ERR_Success) co_return game::ShowTip("ui_mail_not_found");
  if (m_mailBoxManager) m_mailBoxManager->RemoveMailInfo(id);
  game::ShowTip("ui_mail_delete_success");
}

// The ids are taken by value because the task is still running after the caller returns, while the
// manager's m_cache, from which they come, is cleared by the next batch request.
GameTask<> MailBoxDispatcher::SendOneKeyRewards(std::vector<int64_t> ids) {
  if (ids.empty()) co_return;
  live::C2S_MailGetRewardAll request;
  for (const int64_t id : ids) request.add_mailids(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  if (reply->error() != ErrorCode::ERR_Success) co_return game::ShowTip("ui_mail_onekey_get_fail");
  if (!m_mailBoxManager) co_return;
  // All or nothing on the server: every mail asked for is claimed.
  for (const int64_t id : ids) m_mailBoxManager->UpdateMailInfoStatusWithOutNotice(id, kClaimed);
  // One list event replaces an update event for each mail, so the list is rebuilt once for the
  // whole batch.
  Raise(EGameEventEnum::MailInfoInit);
  game::ShowTip("ui_mail_onekey_get_success");
}

GameTask<> MailBoxDispatcher::SendOneKeyDelete(std::vector<int64_t> ids) {
  if (ids.empty()) co_return;
  live::C2S_MailRemoveAll request;
  for (const int64_t id : ids) request.add_mailids(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply) co_return;
  if (reply->error() != ErrorCode::ERR_Success) co_return game::ShowTip("ui_mail_onekey_delete_fail");
  if (!m_mailBoxManager || reply->mailids().empty()) co_return;
  // Only the ids named in the reply are dropped: if 1, 2 and 3 were asked for and 1 and 3 come
  // back, mail 2 stays.
  for (const int64_t id : reply->mailids()) m_mailBoxManager->RemoveMailInfoWithOutNotice(id);
  game::ShowTip("ui_mail_onekey_delete_success");
  Raise(EGameEventEnum::MailInfoInit);
}

void MailBoxManager::OnInit() {
  m_mailInfos.clear();
  m_mailInfoDic.clear();
  // The dispatcher exists only from here on, which is why the Request methods test it for null.
  m_mailBoxDispatcher = std::make_unique<MailBoxDispatcher>();
  m_mailBoxDispatcher->Init(this);
  m_cache.clear();
}

void MailBoxManager::OnDispose() {
  if (m_mailBoxDispatcher) m_mailBoxDispatcher->Dispose();
}

void MailBoxManager::ClearData() {
  // The records are released while the list still reaches them. The lookup shares them, so it has
  // to be emptied in the same step.
  for (const MailInfoPtr& info : m_mailInfos) info->Release();
  m_mailInfos.clear();
  m_mailInfoDic.clear();
}

void MailBoxManager::SetRedDot(const MailInfo& info) const {
  // The dot follows claiming, not reading: status 0 and 1 both give 1, and status 2 gives 0.
  game::RedDotManager::Instance().ChangeValue(ItemRedDot(info.UID), info.IsClaimed() ? 0 : 1);
}

void MailBoxManager::InitAllMailInfos(std::vector<MailInfoPtr> list) {
  auto& redDots = game::RedDotManager::Instance();
  // Runs before the lookup is cleared, since that holds the earlier ids. With mails 1 and 2 before
  // and 2 and 3 now, only 1 loses its node here, and 3 gets its value in the loop below.
  for (const auto& [id, info] : m_mailInfoDic) {
    const bool stays = std::ranges::any_of(list, [id](const MailInfoPtr& next) { return next->UID == id; });
    if (!stays) redDots.RemoveTreeNode(ItemRedDot(id));
  }
  // The records of the earlier list go back to the pool only when the new list does not hold them itself.
  for (const MailInfoPtr& info : m_mailInfos) {
    // Records are compared by pointer, not by UID, so a fresh record of the same mail does not
    // keep the older one from being released.
    if (std::ranges::find(list, info) == list.end()) info->Release();
  }
  m_mailInfoDic.clear();
  m_mailInfos = std::move(list);
  for (const MailInfoPtr& info : m_mailInfos) {
    // Should a UID occur twice, the lookup keeps the first record while the list holds both.
    m_mailInfoDic.try_emplace(info->UID, info);
    SetRedDot(*info);
  }
  Raise(EGameEventEnum::MailInfoInit);
}

void MailBoxManager::AddMailInfo(MailInfoPtr info) {
  if (!info) return;
  m_mailInfos.push_back(info);
  if (!m_mailInfoDic.try_emplace(info->UID, info).second) KLog::Error("AddMailInfo error uid:{0}", info->UID);
  SetRedDot(*info);
  Raise(EGameEventEnum::MailInfoAdd, info->UID);
}

// The lookup decides whether the mail exists. For an id that it lacks, the list and the dot are
// left alone, and the false keeps RemoveMailInfo from raising an event.
bool MailBoxManager::Remove(int64_t id) {
  if (m_mailInfoDic.erase(id) == 0) return false;
  std::erase_if(m_mailInfos, [id](const MailInfoPtr& info) { return info->UID == id; });
  game::RedDotManager::Instance().RemoveTreeNode(ItemRedDot(id));
  return true;
}

void MailBoxManager::RemoveMailInfo(int64_t id) {
  if (Remove(id)) Raise(EGameEventEnum::MailInfoRemove, id);
}

void MailBoxManager::RemoveMailInfoWithOutNotice(int64_t id) { Remove(id); }

// Changes the shared record in place, so the lookup and a screen holding the same pointer see the
// new status at once. False means that no mail has this id, and then no event is raised.
bool MailBoxManager::UpdateStatus(int64_t id, int32_t status) {
  const auto found = std::ranges::find(m_mailInfos, id, &MailInfo::UID);
  if (found == m_mailInfos.end()) return false;
  (*found)->Status = status;
  SetRedDot(**found);
  return true;
}

void MailBoxManager::UpdateMailInfoStatus(int64_t id, int32_t status) {
  if (UpdateStatus(id, status)) Raise(EGameEventEnum::MailInfoUpdate, id);
}

void MailBoxManager::UpdateMailInfoStatusWithOutNotice(int64_t id, int32_t status) { UpdateStatus(id, status); }

MailInfoPtr MailBoxManager::GetMailInfo(int64_t id) const {
  const auto found = m_mailInfoDic.find(id);
  return found == m_mailInfoDic.end() ? nullptr : found->second;
}

void MailBoxManager::RequestAllMail() {
  if (m_mailBoxDispatcher) m_mailBoxDispatcher->SendGetAllMailInfos();
}

void MailBoxManager::RequestMailRead(int64_t id) {
  const MailInfoPtr info = GetMailInfo(id);
  // Only an unread mail is worth a request; opening a read or claimed one sends nothing.
  if (info && info->Status == static_cast<int32_t>(EMailBoxStatus::UnRead) && m_mailBoxDispatcher) {
    m_mailBoxDispatcher->SendReadMail(id);
  }
}

void MailBoxManager::RequestMailGetReward(int64_t id) {
  const MailInfoPtr info = GetMailInfo(id);
  if (!info || !m_mailBoxDispatcher) return;
  if (info->IsClaimed()) return game::ShowTip("ui_mail_alreay_get2");
  m_mailBoxDispatcher->SendGetMailReward(id);
}

void MailBoxManager::RequestMailDelete(int64_t id) {
  const MailInfoPtr info = GetMailInfo(id);
  if (!info || !m_mailBoxDispatcher) return;
  // Items that are still unclaimed block the delete, so they are not lost with the mail. The cast
  // drops the returned task, which a void method cannot pass on.
  if (!info->HasReward() || info->IsClaimed()) return static_cast<void>(m_mailBoxDispatcher->SendMailDelete(id));
  game::ShowTip("ui_mail_have_item_to_get");
}

void MailBoxManager::RequestOneKeyRewards() {
  // The buffer is reused by both batch requests, so ids of the previous one must go first or they
  // would be sent again.
  m_cache.clear();
  for (const MailInfoPtr& info : m_mailInfos) {
    if (info->HasReward() && !info->IsClaimed()) m_cache.push_back(info->UID);
  }
  if (m_cache.empty()) return game::ShowTip("ui_mail_not_have_to_get");
  if (m_mailBoxDispatcher) m_mailBoxDispatcher->SendOneKeyRewards(m_cache);
}

void MailBoxManager::RequestDeleteAll() {
  m_cache.clear();
  for (const MailInfoPtr& info : m_mailInfos) {
    // A mail with items is finished once claimed, and one without items once read. With status 1,
    // the first therefore stays and the second is deleted.
    const bool finished =
        info->HasReward() ? info->IsClaimed() : info->Status == static_cast<int32_t>(EMailBoxStatus::Read);
    if (finished) m_cache.push_back(info->UID);
  }
  if (m_cache.empty()) return game::ShowTip("ui_mail_not_have_to_del");
  if (m_mailBoxDispatcher) m_mailBoxDispatcher->SendOneKeyDelete(m_cache);
}

int MailBoxManager::SortMailInfos(const MailInfo& a, const MailInfo& b) {
  // Status outweighs time: an unread mail sent at 50 comes before a read one sent at 10.
  if (a.Status != b.Status) return a.Status < b.Status ? -1 : 1;
  if (a.SendTime != b.SendTime) return a.SendTime < b.SendTime ? -1 : 1;
  return 0;
}

void MailBoxManager::SortList() {
  // Stable, so mails with equal status and time do not change places from one reload to the next.
  std::ranges::stable_sort(m_mailInfos,
                           [](const MailInfoPtr& a, const MailInfoPtr& b) { return SortMailInfos(*a, *b) < 0; });
}

}  // namespace emberwick::mail
