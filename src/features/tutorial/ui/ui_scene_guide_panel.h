// The speech bubble of the guide levels: it types a step's text beside its picture, and ends the step in time.
#pragma once

#include "engine/tween/tween.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::tutorial {

class UISceneGuidePanelView : public framework::UIPanelView {
 public:
  // Drops the step's timer. Its text stays, in full.
  void EndStep();

 private:
  void OnShow() override { OnFlush(); }
  void OnFlush() override;
  void OnDispose() override { EndStep(); }
  void OnStepTimeOver();

  engine::Tween m_typing;
  Handle<framework::TimeTask> m_stepTimer;
};

class UISceneGuidePanel : public framework::UIPanelBase<UISceneGuidePanelView> {
 public:
  UISceneGuidePanel() : UIPanelBase("UISceneGuidePanel") {}
};

}  // namespace emberwick::tutorial
