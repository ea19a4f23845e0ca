// What a screen holds only while it is shown: its event handlers, timers, countdowns and tweens. Dropping it on hide
// ends them all, so a screen shown twice never listens twice nor runs two timers.
//
//   void OnShow() override {
//     m_life.Listen(EGameEventEnum::PackageAddItem, {this, &UIPackagePanelView::OnItemAdded});
//     m_life.Every(1, {this, &UIPackagePanelView::Refresh});
//     m_life.Keep(TweenScale(*GetObject("Banner"), Vec3(1), 0.3f));
//   }
//   void OnHide() override { m_life.Drop(); }
#pragma once

#include <algorithm>
#include <functional>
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

  // On the hub of the event's enumeration: the game's or the interface's. A handler that this life already holds for
  // that event is not added again.
  template <class Enum>
  void Listen(Enum event, framework::EventHandler handler) {
    const Subscription held{&framework::BusOf<Enum>(), static_cast<int32_t>(event), handler, nullptr};
    if (std::ranges::any_of(m_events, [&](const Subscription& s) { return s.SameAs(held); })) return;
    framework::BusOf<Enum>().AddEvent(event, handler);
    m_events.push_back({held.bus, held.event, handler, [event, handler] {
                          if (auto* bus = framework::ExistingBusOf<Enum>()) bus->RemoveEvent(event, handler);
                        }});
  }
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
  struct Subscription {
    const void* bus;
    int32_t event;
    framework::EventHandler handler;
    std::function<void()> remove;

    bool SameAs(const Subscription& other) const {
      return bus == other.bus && event == other.event && handler == other.handler;
    }
  };

  std::vector<Subscription> m_events;
  std::vector<Handle<framework::TimeTask>> m_timers;
  std::vector<Handle<Countdown>> m_countdowns;
  std::vector<engine::Tween> m_tweens;
};

}  // namespace emberwick::game
