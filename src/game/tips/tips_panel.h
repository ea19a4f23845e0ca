// Shows each toast as a line that floats up and fades.
#pragma once

#include <deque>
#include <vector>

#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::game {

class TipsSystemItemView : public framework::UIViewBase {
 public:
  // `onFinished` runs when the row's life is over, whatever its speed.
  void SetData(const std::string& message, float speed, Delegate<void(TipsSystemItemView*)> onFinished);
  float GetSpeed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  // Starts a quick fade, to make room for a newer row; the row lives on unseen.
  void PushOut() { m_isPushedOut = true; }
  // Moves the row on by a frame towards `rest`, its height while it is the newest plus the room of the rows beneath.
  void Advance(float deltaTime, float rest);
  bool IsSeen() const { return m_pushedOutAlpha > 0; }
  // How far the row stands above the place where it appeared, in the lane, and where it is heading.
  float Place() const { return m_place; }
  float Goal() const { return m_goal; }
  // Shows the row at its place in a lane that stands `lowered` beneath where the rows appear.
  void Pose(float lowered = 0);
  void Reset();

 private:
  void OnDispose() override { Reset(); }

  Handle<framework::TimeTask> m_clearTimer;
  float m_speed = 0;
  float m_animationTime = 0;
  float m_place = 0;
  float m_goal = 0;
  float m_pushedOutAlpha = 1;
  bool m_isPushedOut = false;
};

// The newest row stands in the lane and the older ones leave it upwards, so that none covers another, nor a banner that
// is shown across the lane.
class TipsSystemView : public framework::UIPanelView {
 public:
  TipsSystemView() { OnShowSFX.clear(); }
  void AddMessage(const std::string& message, float speed);

 private:
  void OnUpdate() override;
  void OnDispose() override;
  Owned<TipsSystemItemView> CreateTips();
  void OnFinished(TipsSystemItemView* row);
  void Layout(float deltaTime);
  // The highest place in the lane at which a row keeps under every banner shown; infinite without one.
  float Ceiling() const;

  std::vector<Owned<TipsSystemItemView>> m_tipsList;
  std::deque<Owned<TipsSystemItemView>> m_pool;
  // How far the lane stands beneath its own place, to keep under the banners.
  float m_lowered = 0;
};

class TipsPanel : public framework::UIPanelBase<TipsSystemView> {
 public:
  TipsPanel() : UIPanelBase("UISystemTipsPanel") {}

 private:
  void OnAwake() override;
  void OnUpdate() override { View().Update(); }
  void OnDispose() override;
};

}  // namespace emberwick::game
