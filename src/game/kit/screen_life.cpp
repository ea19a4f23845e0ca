/*
 * Collects a screen's timers, countdowns and tweens so that Drop can end them together with its
 * event handlers. Adding a timer or a tween first sweeps out those that have ended, so they do not
 * pile up while the screen stays open.
 */
#include "game/kit/screen_life.h"

#include <algorithm>

namespace emberwick::game {

using framework::TimeTaskManager;

void ScreenLife::After(float seconds, Delegate<> callback) {
  std::erase_if(m_timers, [](const auto& timer) { return !timer; });
  m_timers.push_back(TimeTaskManager::Instance().AddTask(std::move(callback), seconds));
}

void ScreenLife::Every(float seconds, Delegate<> callback) {
  std::erase_if(m_timers, [](const auto& timer) { return !timer; });
  m_timers.push_back(TimeTaskManager::Instance().AddTask(std::move(callback), 0, seconds));
}

Countdown& ScreenLife::Keep(Countdown& countdown) {
  // Held by a handle and not owned, so Drop can tell when the countdown was destroyed before it.
  m_countdowns.emplace_back(&countdown);
  return countdown;
}

engine::Tween ScreenLife::Keep(engine::Tween tween) {
  std::erase_if(m_tweens, [](const engine::Tween& kept) { return !kept.IsActive(); });
  return m_tweens.emplace_back(std::move(tween));
}

size_t ScreenLife::Count() const {
  // Ended timers stay listed until the next sweep, so only live handles count.
  const auto running = std::ranges::count_if(m_timers, [](const auto& timer) { return bool(timer); });
  return m_events.size() + static_cast<size_t>(running);
}

void ScreenLife::Drop() {
  for (const Subscription& subscription : m_events) subscription.remove();
  if (auto* tasks = TimeTaskManager::Existing()) {
    for (const auto& timer : m_timers) tasks->RemoveTask(timer);
  }
  for (const auto& countdown : m_countdowns) {
    if (countdown) countdown->Stop();
  }
  for (engine::Tween& tween : m_tweens) tween.Kill();
  m_events.clear();
  m_timers.clear();
  m_countdowns.clear();
  m_tweens.clear();
}

}  // namespace emberwick::game
