/*
 * Runs the shop screen with its two tabs and the role's currencies. The panel takes the wanted tab
 * from its params and hands it to the view, which selects it through the tab host; the host calls
 * back ShowSubPanel to show the page. The currency listeners last from show to hide, while the
 * guide's widget lookup lasts from init to dispose.
 */
#include "features/shops/ui/ui_shop_panel.h"

#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::shops {
namespace {

using framework::EGameEventEnum;
using framework::UIMgr;

// Registering and unregistering must use the same key, so both take it from here.
constexpr char kGuideModule[] = "UIShopPanelView";

}  // namespace

void UIShopPanel::SetParams(const framework::UIParams* params) {
  // Null params or params of another type leave viewIndex alone. Hiding the panel resets it to 0,
  // so a later opening without params starts on the daily tab.
  if (const auto* shopParams = dynamic_cast<const UIParamsShopPanel*>(params)) viewIndex = shopParams->viewIndex;
}

void UIShopPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, &UIShopPanelView::OnClickExit});
  m_tabs.Init(GetObject("TabRoot"), GetObject("TabPanelContainter"),
              {{&m_dailyView, "DailyLimitPanelView"}, {&m_diamondView, "RechargePanelView"}},
              game::TabHost::LoaderOf(*this), {this, &UIShopPanelView::ShowSubPanel});
  m_tabs.OnTab({this, &UIShopPanelView::SelectSubPanel});
  game::GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, &UIShopPanelView::OnGuideGetWidget});
}

void UIShopPanelView::OnShow() {
  m_life.Listen(EGameEventEnum::RealMoneyChange, {this, &UIShopPanelView::OnRealMoneyChanged});
  m_life.Listen(EGameEventEnum::GoldMoneyChange, {this, &UIShopPanelView::OnRealMoneyChanged});
  // Tested here because SelectSubPanel would answer an index such as 2 with a tip, whereas an
  // unknown starting tab should pass silently.
  if (indexView == kDailyTab || indexView == kRechargeTab) SelectSubPanel(indexView);
  // Fills both amounts at once, since the listeners run only when an event arrives.
  OnRealMoneyChanged();
}

void UIShopPanelView::OnHide() {
  m_life.Drop();
  // No tab stays chosen, so that a page that arrives after the shop has closed stays hidden.
  m_tabs.Select(-1);
}

void UIShopPanelView::OnDispose() {
  m_life.Drop();
  m_tabs.Dispose();
  game::GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
}

void UIShopPanelView::SelectSubPanel(int32_t index) {
  if (index > kRechargeTab) return game::ShowTip("tips_dev_progress");
  m_tabs.Select(index);
}

void UIShopPanelView::ShowSubPanel(int32_t index) { index == kDailyTab ? m_dailyView.Show() : m_diamondView.Show(); }

void UIShopPanelView::OnRealMoneyChanged() {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  SetText(GetObject("Gem"), framework::UINumberHelper::FormatCurrency(role.RealMoney, 1));
  SetText(GetObject("Gold"), framework::UINumberHelper::FormatCurrency(role.GoldMoney, 1));
}

void UIShopPanelView::OnClickExit() {
  UIMgr::Instance().HidePanel<UIShopPanel>();
  UIMgr::Instance().ShowPanel("UIMainPanel");
}

game::GuideAnswer UIShopPanelView::OnGuideGetWidget(const std::string& uiName, const std::string&) const {
  // Offers the guide no widget unless the view is both loaded and shown.
  if (!IsLoaded() || !IsShow()) return std::nullopt;
  return game::GuideHandlerInfo{GetObject(uiName)};
}

}  // namespace emberwick::shops
