// The requests about chapters and levels, and the pushes that bring the player's progress.
#pragma once

#include <cstdint>

#include "engine/base/object.h"
#include "engine/base/task.h"

namespace emberwick::live {
class S2C_GetChapterReward;
}  // namespace emberwick::live
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::campaign {

class MainLevelManager;

void RegisterMainLevelPushHandlers(game::PushHandlers& handlers);

class MainLevelDispatcher : public Object {
 public:
  explicit MainLevelDispatcher(MainLevelManager& manager) : m_manager(manager) {}

  // Answered by a push.
  void SendMainLevel(int32_t chapterId);
  // Gives the reply's error code.
  GameTask<int32_t> SendEnterLevel(int32_t chapterId, int32_t levelId);
  GameTask<> RequestGetChapterReward(int32_t chapterId);
  void OnGetChapterReward(const live::S2C_GetChapterReward& reply);
  GameTask<> RequestGetChapterCountReward(int32_t chapterId, int32_t cfgId);

 private:
  MainLevelManager& m_manager;
};

}  // namespace emberwick::campaign
