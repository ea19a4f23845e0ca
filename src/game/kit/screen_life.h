// What a screen holds only while it is shown: its event handlers, timers, countdowns and tweens. Dropping it on hide
// ends them all, so a screen shown twice never listens twice nor runs two timers.
//
//   void OnShow() override {
//     m_life.Listen(EGameEventEnum::PackageAddItem, {this, &UIShopPanelView::OnItemAdded});
//     m_life.Every(1, {this, &UIShopPanelView::Refresh});
//     m_life.Keep(TweenScale(*GetObject("Banner"), Vec3(1), 0.3f));
//   }
//   void OnHide() override { m_life.Drop(); }
#pragma once

#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/time/time_task.h"
#include "game/kit/countdown.h"

namespace emberwick::game {

class ScreenLife {
 public:
  ScreenLife() = default;
  ScreenLife(const ScreenLife&) = delete;
  ScreenLife& operator=(const ScreenLife&) = delete;
  ~ScreenLife() { Drop(); }

  // A handler that this life already holds for that event is not added again.
  void Listen(framework::EGameEventEnum event, framework::EventHandler handler);
  void Listen(framework::UIEventEnum event, framework::EventHandler handler);
  // One call after `seconds` of game time.
  void After(float seconds, Delegate<> callback);
  // A call every `seconds` of game time, until the drop.
  void Every(float seconds, Delegate<> callback);
  // Stopped at the drop, unless it was destroyed before.
  Countdown& Keep(Countdown& countdown);
  // Killed at the drop, where it still runs.
  engine::Tween Keep(engine::Tween tween);

  // Ends everything above. Nothing is left to drop afterwards.
  void Drop();
  // Event handlers and timers that are still held.
  size_t Count() const;

 private:
  template <class Enum>
  using Subscriptions = std::vector<std::pair<Enum, framework::EventHandler>>;

  template <class Enum, class Bus>
  static void Add(Subscriptions<Enum>& list, Bus& bus, Enum event, framework::EventHandler handler);

  Subscriptions<framework::EGameEventEnum> m_gameEvents;
  Subscriptions<framework::UIEventEnum> m_uiEvents;
  std::vector<Handle<framework::TimeTask>> m_timers;
  std::vector<Handle<Countdown>> m_countdowns;
  std::vector<engine::Tween> m_tweens;
};

}  // namespace emberwick::game
