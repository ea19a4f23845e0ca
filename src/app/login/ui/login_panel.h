// The login screen: a typed login, a guest login, the platform's own, and the age-rating notice.
#pragma once

#include "app/login/credentials.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::engine {
class InputField;
class ScrollView;
}  // namespace emberwick::engine

namespace emberwick::app {

class UILoginPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { SetActive(m_ageTipPanel, false); }

  void OnLoginBtnClick();
  void OnTouristLogin();
  void LogInAsGuest(const Credentials& guest);
  void OnAgeTipClick();
  void OnAgeTipClose();
  void TweenAgeTip(float end, Delegate<> done);

  Handle<engine::InputField> m_account;
  Handle<engine::InputField> m_password;
  Handle<engine::Node> m_ageTipPanel;
  Handle<engine::Node> m_ageBorder;
  Handle<engine::Image> m_ageTouch;
  Handle<engine::ScrollView> m_scrollRect;
};

class UILoginPanel : public framework::UIPanelBase<UILoginPanelView> {
 public:
  UILoginPanel() : UIPanelBase("UILoginPanel") {}
};

}  // namespace emberwick::app
