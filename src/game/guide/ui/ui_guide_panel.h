// The overlay of the menus' tutorial: the prompt that opens the first guide, or a pointer at the step's widget.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"
#include "game/guide/ui/ui_guide_normal_panel_view.h"

namespace emberwick::game {

class UIGuidePanelView : public framework::UIPanelView {
  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override { m_normalPanelView.Update(); }
  void OnHide() override;
  void OnDispose() override;

  // Puts the widget above the overlay, where its own tap also advances the guide.
  void Lift(engine::Node& target);
  void PutBack();
  // A tap on the widget or within its frame: the step is done.
  void OnClickBB();

  UIGuideNormalPanelView m_normalPanelView;
  Handle<engine::Canvas> m_targetCanvas;
  // Of a widget that came with a canvas of its own.
  std::optional<int> m_targetOrder;
  Handle<engine::Button> m_targetButton;
};

class UIGuidePanel : public framework::UIPanelBase<UIGuidePanelView> {
 public:
  UIGuidePanel() : UIPanelBase("UIGuidePanel") {}

 private:
  void OnShow() override;
  void OnUpdate() override { View().Update(); }
};

}  // namespace emberwick::game
