// The card that names a level and its goal. A tap, or a short wait, starts the fight.
#pragma once

#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::battle {

class UIFightTipPanelView : public framework::UIPanelView {
 public:
  UIFightTipPanelView() { OnShowSFX.clear(); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void GoBattle();
  void OnBossTipsRead();
  // Hands over to the battle screen, should the template's root tween be played.
  void OnClose();
  void FrontDimedAnimationComplete() { SetActive(m_frontDimed, false); }
  void ShowBossTips(bool isShow);
  void CancelAutoContinue();

  Handle<engine::Image> m_frontDimed;
  Color m_frontSourceColor;
  Handle<framework::TimeTask> m_closeTimeTask;
};

class UIFightTipPanel : public framework::UIPanelBase<UIFightTipPanelView> {
 public:
  UIFightTipPanel() : UIPanelBase("UIFightTipPanel") {}
};

}  // namespace emberwick::battle
