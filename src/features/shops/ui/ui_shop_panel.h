// The shop: one screen with the daily-limit tab and the gem tab, and the role's gems and gold.
#pragma once

#include <string>
#include <vector>

#include "features/shops/ui/daily_limit_panel_view.h"
#include "features/shops/ui/diamond_shop_view.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/guide/guide_manager.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"

namespace emberwick::shops {

class UIParamsShopPanel : public framework::UIParams {
 public:
  // The tab to open: 0 the daily-limit shop, 1 the gems.
  int32_t viewIndex = 0;
};

class UIShopPanelView : public framework::UIPanelView {
 public:
  enum ETab : int32_t { kDailyTab, kRechargeTab };

  UIShopPanelView() { OnShowSFX.clear(); }

  // Another index shows the tip of what is still to come and changes nothing.
  void SelectSubPanel(int32_t index);

  // The tab to select when shown; any other value selects none.
  int32_t indexView = 0;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void ShowSubPanel(int32_t index);
  void OnRealMoneyChanged();
  void OnClickExit();
  game::GuideAnswer OnGuideGetWidget(const std::string& uiName, const std::string& uiParams) const;

  DailyLimitPanelView m_dailyView;
  UIDiamondShopItemView m_diamondView;
  // Each tab's page is loaded when first chosen, once, and shown only while its tab is still the chosen one.
  game::TabHost m_tabs;
  game::ScreenLife m_life;
};

class UIShopPanel : public framework::UIPanelBase<UIShopPanelView> {
 public:
  UIShopPanel() : UIPanelBase("UIShopPanel") {}

  void SetParams(const framework::UIParams* params) override;

  int32_t viewIndex = 0;

 private:
  void OnShow() override { View().indexView = viewIndex; }
  void OnHide() override { viewIndex = 0; }
};

}  // namespace emberwick::shops
