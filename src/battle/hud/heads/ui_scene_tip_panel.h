// A screen that holds a chest pointer. The battle does without it, and puts its arrow straight on the HUD canvas.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::battle {

class UISceneTipItemView final : public framework::UIViewBase {};

class UISceneTipPanelView final : public framework::UIPanelView {
  void OnInit() override { m_tipNode = CreateView<UISceneTipItemView>(GetObject("UISceneTipNode")); }

  Owned<UISceneTipItemView> m_tipNode;
};

class UISceneTipPanel final : public framework::UIPanelBase<UISceneTipPanelView> {
 public:
  UISceneTipPanel() : UIPanelBase("UISceneTipPanel") {}
};

}  // namespace emberwick::battle
