// Whole seconds counted down on the game clock: it pauses with the game and follows its time scale.
//
//   m_countdown.Show(GetObject<engine::Text>("TimeLeft"), 90, &StringHelper::ShowMinsSecond, {this, &View::OnTimeUp});
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/ui/text/text.h"
#include "framework/core/time/time_task.h"

namespace emberwick::game {

// Keep one as a member of its owner. It stops when it is destroyed, when Start or Show begins it anew, and when the
// owner of one of its callbacks is freed.
class Countdown : public Object {
 public:
  using Format = std::string (*)(int seconds);

  Countdown() = default;
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;
  ~Countdown() override { Stop(); }

  // After each second, `onTick` with the seconds left, down to 0; then `onZero`. With none left, `onZero` at once.
  void Start(int32_t seconds, Delegate<void(int32_t)> onTick, Delegate<> onZero = {});
  // Writes the time left into `label` at once and after each second, as `format` puts it.
  void Show(engine::Text* label, int32_t seconds, Format format, Delegate<> onZero = {});
  // Makes no further call. A stopped countdown is fine.
  void Stop();
  // While held it stands still, then goes on from the same point of its second; Start and Stop let go of it.
  void Hold(bool isHeld);

  bool IsRunning() const { return m_isRunning; }
  bool IsHeld() const { return m_isHeld; }
  int32_t SecondsLeft() const { return m_isRunning ? m_left : 0; }

 private:
  void Tick();
  void Finish();
  // Whether a callback's owner was freed since Start.
  bool IsOrphaned() const;

  Handle<framework::TimeTask> m_task;
  Delegate<void(int32_t)> m_onTick;
  Delegate<> m_onZero;
  Handle<engine::Text> m_label;
  Format m_format = nullptr;
  int32_t m_left = 0;
  bool m_isRunning = false;
  bool m_isHeld = false;
};

}  // namespace emberwick::game
