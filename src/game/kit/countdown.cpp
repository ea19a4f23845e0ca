/*
 * Counts seconds with one repeating task of TimeTaskManager, which calls Tick each second and
 * Finish at the end. Start, Finish and a freed callback owner all go through Stop, which removes
 * the task and clears callbacks and label.
 */
#include "game/kit/countdown.h"

namespace emberwick::game {

using framework::TimeTaskManager;

void Countdown::Start(int32_t seconds, Delegate<void(int32_t)> onTick, Delegate<> onZero) {
  Stop();
  m_onTick = std::move(onTick);
  m_onZero = std::move(onZero);
  m_left = seconds;
  m_isRunning = true;
  if (seconds <= 0) return Finish();
  m_task = TimeTaskManager::Instance().AddTask({this, &Countdown::Tick}, static_cast<float>(seconds), 1,
                                               {this, &Countdown::Finish});
}

void Countdown::Show(engine::Text* label, int32_t seconds, Format format, Delegate<> onZero) {
  if (label) label->SetText(format(std::max(seconds, 0)));
  // Start clears the label by way of Stop, so the label is bound only afterwards. With 0 seconds
  // Finish has already run inside Start.
  Start(seconds, {}, std::move(onZero));
  if (!m_isRunning) return;
  m_label = label;
  m_format = format;
}

void Countdown::Stop() {
  m_isRunning = false;
  m_isHeld = false;
  if (auto* tasks = TimeTaskManager::Existing()) tasks->RemoveTask(m_task);
  m_task = nullptr;
  m_onTick = {};
  m_onZero = {};
  m_label = nullptr;
}

void Countdown::Hold(bool isHeld) {
  if (!m_task) return;
  m_isHeld = isHeld;
  isHeld ? m_task->Stop() : m_task->Work();
}

void Countdown::Tick() {
  if (IsOrphaned()) return Stop();
  m_left = std::max(m_left - 1, 0);
  if (m_label) m_label->SetText(m_format(m_left));
  if (m_onTick) m_onTick(m_left);
}

void Countdown::Finish() {
  if (IsOrphaned()) return Stop();
  // Moved out because Stop clears m_onZero, and called last so that the callback may start this
  // countdown anew.
  const Delegate<> onZero = std::move(m_onZero);
  Stop();
  if (onZero) onZero();
}

bool Countdown::IsOrphaned() const { return (m_onTick.HasOwner() && !m_onTick) || (m_onZero.HasOwner() && !m_onZero); }

}  // namespace emberwick::game
