// Every request of the daily dungeons, the handling of each reply and the tips of the server's refusals. Only the
// hub calls it.
#pragma once

#include <cstdint>

#include "engine/base/task.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::dungeons {

class DailyCopyMapManager;

class DailyCopyMapDispatcher {
 public:
  void Init(DailyCopyMapManager* manager) { m_manager = manager; }
  void Dispose() { m_manager = nullptr; }
  bool IsBound() const { return m_manager != nullptr; }

  GameTask<> RequestDailyCopyMapDataAllData();
  GameTask<> RequestCopyMapNaData();
  GameTask<> RequestCopyMapTowerData();
  GameTask<> RequestCopyMapBossData();
  GameTask<> RequestCopyMapNaEnter(int32_t copyMapId, int32_t levelId);
  GameTask<> RequestCopyMapTowerEnter(int32_t copyMapId, int32_t levelId);
  // The boss request names no level.
  GameTask<> RequestCopyMapBossEnter(int32_t copyMapId, int32_t levelId);
  GameTask<> RequestExitGame(int32_t copyId);
  void RequestRestartBattle(int32_t copyId);
  GameTask<> RequestCopyMapBossDamage(int32_t levelId, int64_t damage);
  // One way: the rank comes back as a push.
  void RequestCopyMapBossRankData();

  // The tip of a refusal, in the server's own words.
  static void Tips(int32_t errCode);

 private:
  // The two ladders enter alike: each by its own request, its level row read from its own table once the entry is
  // granted; `caller` names the request in the error line.
  template <class Request, class Levels>
  GameTask<> RequestLadderEnter(int32_t copyMapId, int32_t levelId, Levels levels, const char* caller);

  DailyCopyMapManager* m_manager = nullptr;
};

void RegisterDungeonPushHandlers(game::PushHandlers& handlers);

}  // namespace emberwick::dungeons
