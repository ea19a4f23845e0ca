/*
 * Builds an UnlockInfo from each configuration row and answers from that row's conditions whether
 * a feature is locked. The server's pushes find their info through the same manager and write a
 * status and a guide flag to it, which neither IsLock reads. OnInit has to fill the map before the
 * pushes come, since an id that is not in it cannot be recorded.
 */
#include "game/unlocks/unlock_manager.h"

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/guide.h"

namespace emberwick::game {
namespace {

bool Record(const live::S2C_UnlockInfo& unlock) {
  UnlockInfo* info = UnlockManager::Instance().GetUnlockInfo(unlock.cfgid());
  if (!info) return false;
  info->SetStatus(1);
  info->SetIsDoGuide(unlock.isdoguide() > 0);
  return true;
}

void S2C_UnlockAllDataHandler(const live::S2C_UnlockAllData& push) {
  // Ids without a row are passed over silently here, and infos that the list does not name stay as
  // they were.
  for (const live::S2C_UnlockInfo& unlock : push.unlocklist()) Record(unlock);
}

void S2C_UnlockNewHandler(const live::S2C_UnlockNew& push) {
  if (!push.has_unlockinfo()) return;
  const int32_t id = push.unlockinfo().cfgid();
  if (!Record(push.unlockinfo())) return framework::KLog::Warning("UnlockNewHandler unlockInfo not found id:{0}", id);
  // Sent after the info is written, so a listener that looks the id up finds the new status.
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::NewUnlockUpdate, id);
}

}  // namespace

void RegisterUnlockPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_UnlockAllDataHandler);
  handlers.Add(S2C_UnlockNewHandler);
}

void UnlockInfo::Init(const config::CfgUnlockBase& row) {
  Id = row.Id;
  IsUse = row.IsOpen > 0;
  // Keeps the row's address, not a copy: the row must outlive this info, whose tip key is read
  // through it.
  m_row = &row;
  m_group.Init(row);
}

void UnlockManager::OnInit() {
  m_unlockInfos.clear();
  for (const auto& row : config::ConfigureManager::CfgTable().TbUnlockBase().DataList()) {
    m_unlockInfos[row.Id].Init(row);
  }
}

bool UnlockManager::IsLock(int32_t unlockId, bool showTip) {
  const UnlockInfo* info = GetUnlockInfo(unlockId);
  if (!info) return true;
  if (info->CheckUnlock()) return false;
  // Only an id with a row gets this far, because the tip's key comes from the row.
  if (showTip) game::ShowTip(info->GetShowTipKey());
  return true;
}

bool UnlockManager::IsLock(int32_t unlockId) {
  const UnlockInfo* info = GetUnlockInfo(unlockId);
  return info && !info->CheckUnlock();
}

UnlockInfo* UnlockManager::GetUnlockInfo(int32_t unlockId) {
  const auto info = m_unlockInfos.find(unlockId);
  return info == m_unlockInfos.end() ? nullptr : &info->second;
}

}  // namespace emberwick::game
