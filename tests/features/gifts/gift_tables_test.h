// Gift tables of the test's own, the pushes that a server would send, and the toasts that they raise.
#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "support/game_tables_test.h"

namespace emberwick::gifts {

class GiftTablesTest : public GameTablesTest {
 protected:
  GiftTablesTest() {
    framework::GameEventController::Instance().AddEvent(
        framework::EGameEventEnum::MessageSystemTip,
        {this, [this](const std::string& tip, float) { m_tips.push_back(tip); }});
  }

  void Push(const protocol::Message& message) const { handlers.Dispatch(message); }
  static int32_t Dot(std::string_view path) { return game::RedDotManager::Instance().GetValue(path); }
  std::vector<std::string> TakeTips() {
    // Toasts go out one at a time, a moment apart.
    Clock& clock = Clock::Main();
    if (!clock.IsStepped()) clock.StartStepping(0);
    for (int i = 0; i < 8; ++i) {
      clock.Step(1);
      clock.BeginFrame();
      game::TipsSystemManager::Instance().Update();
    }
    return std::exchange(m_tips, {});
  }

  game::PushHandlers handlers;

 private:
  std::vector<std::string> m_tips;
};

}  // namespace emberwick::gifts
