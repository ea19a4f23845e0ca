// A line of text that bounces onto the battle screen and fades after a while. The toasts keep beneath it.
#pragma once

#include "engine/ui/text/text.h"
#include "framework/core/time/time_task.h"

namespace emberwick::battle {

class FightBanner : public Object {
 public:
  // `onFade` runs whenever the banner's time is up.
  void Init(engine::Text* text, Delegate<> onFade = {});
  // Each showing starts the time anew.
  void Show(float seconds);
  void Show(const std::string& text, float seconds);
  void Hide();

 private:
  void Stop();
  void Fade();

  Handle<engine::Text> m_text;
  Handle<framework::TimeTask> m_fadeTask;
  Delegate<> m_onFade;
};

}  // namespace emberwick::battle
