// Shows each toast as a line that floats up and fades.
#pragma once

#include <deque>
#include <vector>

#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::app {

class TipsSystemItemView : public framework::UIViewBase {
 public:
  // `onFinished` runs when the row's life is over, whatever its speed.
  void SetData(const std::string& message, float speed, Delegate<void(TipsSystemItemView*)> onFinished);
  float GetSpeed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  // Takes away the life timer along with the values, so a row waiting in the pool cannot be
  // finished a second time.
  void Reset();

 private:
  void OnUpdate() override;
  void OnDispose() override { Reset(); }
  void Pose();

  Handle<framework::TimeTask> m_clearTimer;
  float m_speed = 0;
  // Counts animation, not life: it advances by m_speed times the frame's time and stops at 3. A
  // row at speed 3 has faded out after one second and waits unseen for its timer.
  float m_animationTime = 0;
};

class TipsSystemView : public framework::UIPanelView {
 public:
  TipsSystemView() { OnShowSFX.clear(); }
  void AddMessage(const std::string& message, float speed);

 private:
  void OnUpdate() override;
  void OnDispose() override;
  Owned<TipsSystemItemView> CreateTips();
  void OnFinished(TipsSystemItemView* row);

  // Oldest first, and AddMessage speeds up the last. A finished row moves from here to m_pool, so
  // just one of the two owns it.
  std::vector<Owned<TipsSystemItemView>> m_tipsList;
  std::deque<Owned<TipsSystemItemView>> m_pool;
};

class TipsPanel : public framework::UIPanelBase<TipsSystemView> {
 public:
  TipsPanel() : UIPanelBase("UISystemTipsPanel") {}

 private:
  void OnAwake() override;
  void OnUpdate() override { View().Update(); }
  void OnDispose() override;
};

}  // namespace emberwick::app
