// The on/off switch of the settings, and a settings row built on it.
#pragma once

#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::app {

// It never flips itself: a tap reports the present status, and the owner decides.
class UIToggleView : public framework::UIViewBase {
 public:
  void Init(engine::Node* root, Delegate<void(bool)> statusHandler);
  bool Status() const { return m_status; }
  void SetStatus(bool isOn);

 private:
  bool m_status = false;
};

class UIGameSettingItem : public framework::UIViewBase {
 public:
  engine::Image* Icon() const { return GetObject<engine::Image>("Icon"); }
  engine::Text* Text() const { return GetObject<engine::Text>("Text"); }

 private:
  void OnInit() override;

  UIToggleView m_toggle;
};

}  // namespace emberwick::app
