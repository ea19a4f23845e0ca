// Where a player whose role has no name yet chooses one. The server's answer closes it.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::engine {
class InputField;
}  // namespace emberwick::engine

namespace emberwick::app {

class UICreatePanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;

  void onRandomName();
  void onClickConfirm();

  Handle<engine::InputField> m_userName;
};

class UICreatePlayerPanel : public framework::UIPanelBase<UICreatePanelView> {
 public:
  UICreatePlayerPanel() : UIPanelBase("UICreatePanel") {}

 private:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace emberwick::app
