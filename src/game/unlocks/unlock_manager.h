// Which features the player's progress has opened.
#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"
#include "game/unlocks/unlock_condition.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::game {

void RegisterUnlockPushHandlers(game::PushHandlers& handlers);

class UnlockInfo {
 public:
  void Init(const config::CfgUnlockBase& row);
  bool CheckUnlock() const { return m_group.CheckCondition(); }
  const std::string& GetShowTipKey() const { return m_row->ShowTip; }
  void SetStatus(int32_t status) { Status = status; }
  void SetIsDoGuide(bool isDoGuide) { IsDoGuide = isDoGuide; }

  int32_t Id = 0;
  bool IsUse = false;
  // The server's word, which is only recorded: the conditions decide.
  int32_t Status = 0;
  bool IsDoGuide = false;

 private:
  const config::CfgUnlockBase* m_row = nullptr;
  UnlockConditionGroup m_group;
};

class UnlockManager : public framework::Singleton<UnlockManager> {
 public:
  // An id without a row is locked. `showTip` tells the player what opens a locked feature.
  bool IsLock(int32_t unlockId, bool showTip);
  // An id without a row is open.
  bool IsLock(int32_t unlockId);
  UnlockInfo* GetUnlockInfo(int32_t unlockId);

 private:
  void OnInit() override;
  void OnDispose() override { m_unlockInfos.clear(); }

  std::map<int32_t, UnlockInfo> m_unlockInfos;
};

}  // namespace emberwick::game
