// Who the player is, with the settings; and a smaller screen that offers the language alone.
#pragma once

#include "app/main_screen/ui_toggle_view.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::app {

class UIRolePanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;

  void OnSfxToggle(bool wasOn);
  void OnMusicToggle(bool wasOn);
  void OnClose();

  UIToggleView m_sfxToggleView;
  UIToggleView m_musicToggleView;
};

// Takes the main screen's place while it is open.
class UIRolePanel : public framework::UIPanelBase<UIRolePanelView> {
 public:
  UIRolePanel() : UIPanelBase("UIRolePanel") {}

 private:
  void OnShow() override;
  void OnHide() override;
};

class UIGameSettingsPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
};

class UIGameSettingsPanel : public framework::UIPanelBase<UIGameSettingsPanelView> {
 public:
  UIGameSettingsPanel() : UIPanelBase("UIGameSetting") {}
};

}  // namespace emberwick::app
