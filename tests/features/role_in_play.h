// A role logged in to the real local server, and the comparison of what the two sides believe about it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "drive/game_run.h"
#include "features/campaign/main_level_manager.h"
#include "features/heroes/hero_manager.h"
#include "game/bag/package_manager.h"

namespace emberwick {

class RoleInPlay : public testing::Test, public Object {
 protected:
  static constexpr char kAccount[] = "keeper";

  void Start(localserver::RolePreset preset = {});
  // Quits the game and the server, and comes back.
  void RestartBoth();
  // Lets requests and their answers cross.
  void Settle() { run.Step(4); }
  void Grant(int32_t itemId, int32_t count);
  // Enters a level and reports it won, without the battle.
  void Win(const campaign::MainLevelData& level);
  // The toasts since the last call.
  std::vector<std::string> TakeTips();
  // Compares every hero, slot, stack, currency and level.
  void ExpectAgreement();

  drive::GameRun run;

 private:
  void LogIn();

  std::vector<std::string> m_tips;
};

}  // namespace emberwick
