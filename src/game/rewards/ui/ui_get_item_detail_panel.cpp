/*
 * Fills a grid with the received items, slides the popup in, then scrolls through the rows by
 * itself. OnShow loads the data before the intro, whose end starts the scroll and lets a tap close
 * the popup. While the popup is open, SetParams only swaps the list and loads again, with no
 * second intro.
 */
#include "game/rewards/ui/ui_get_item_detail_panel.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/role/hero_roster.h"

namespace emberwick::game {
namespace {

using engine::Ease;

constexpr float kRowHeight = 187;

}  // namespace

void UIGetItemDetailPanelView::OnInit() {
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemCellRoot"), kRowHeight,
              {this, [this](UIPackageItem& cell, size_t index) {
                 cell.SetData(m_propDataList[index]);
                 cell.OnClickWithItemHandler = {this, &UIGetItemDetailPanelView::SelectPackageItem};
               }});
  // Read once, before any intro moves the node; reading it in PlayIntro could catch the border in
  // mid-slide.
  m_borderRootEndPos = GetObject("BorderRoot")->LocalPosition();
  const auto close = [this] {
    if (m_isCanTouch) GetItemDetailManager::HidePanel();
  };
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, close});
}

void UIGetItemDetailPanelView::OnShow() {
  LoadData();
  PlayIntro();
  framework::AudioManager::Instance().PlaySFX("get_item_reward");
  m_effect.Play("Effect_UI_GetReward", GetObject("EffectAnchorPoint"));
}

void UIGetItemDetailPanelView::OnHide() {
  m_propDataList.clear();
  m_grid.Reload(0);
  m_effect.Remove();
}

void UIGetItemDetailPanelView::LoadData() {
  // The list is as tall as one row or two, so that a small reward stands in the middle of the band.
  engine::RectTransform& rect = m_grid.List().GetRect();
  // With 5 cells per row, 5 items give one row of 187 and 6 give two, 374, plus padding; further
  // rows are reached by scrolling.
  const float rows = m_propDataList.size() > m_grid.CellsPerRow() ? 2 : 1;
  rect.SetSize({rect.Size().x, rows * kRowHeight + m_grid.List().Padding().Total().y});
  m_grid.Reload(m_propDataList.size());

  // Runs on each load, thus also when a new reward replaces the list of an open popup.
  std::vector<int32_t> itemIds;
  for (const ItemPtr& item : m_propDataList) itemIds.push_back(item->ItemId);
  Roster().CheckAutoUnlockHero(itemIds);
}

void UIGetItemDetailPanelView::PlayIntro() {
  constexpr float kFadeSeconds = 0.1f, kSlide = 50, kSlideSeconds = 0.3f;
  m_isCanTouch = false;
  auto& touchLayer = *GetObject<engine::Image>("TouchLayer");
  touchLayer.SetColor({1, 1, 1, 0});
  engine::TweenAlpha(touchLayer, 1, kFadeSeconds);

  const auto arrived = [this] {
    // An empty list may be shown, and then there is no row to jump to.
    if (m_grid.RowCount() > 0) AutoScroll(0);
    m_isCanTouch = true;
  };
  engine::Node& border = *GetObject("BorderRoot");
  border.SetLocalPosition(m_borderRootEndPos - kUp * kSlide);
  engine::TweenLocalMove(border, m_borderRootEndPos, kSlideSeconds).SetEase(Ease::OutBack).OnComplete({this, arrived});
}

// Visits every row from `row` on, then returns to the first.
void UIGetItemDetailPanelView::AutoScroll(int row) {
  constexpr float kSeconds = 0.5f;
  // With three rows the jumps go to 0, 1, 2 and then back to 0, where the empty delegate ends the
  // chain.
  const bool isDone = row >= m_grid.RowCount();
  const Delegate<> next = isDone ? Delegate<>() : Delegate<>{this, [this, row] { AutoScroll(row + 1); }};
  m_grid.List().JumpToDataIndex(isDone ? 0 : row, 0, 0, true, Ease::OutBack, kSeconds, next);
}

void UIGetItemDetailPanelView::SelectPackageItem(int32_t, const ItemPtr& item) {
  if (!item) return framework::KLog::Error("SelectPackageItem data is Null");
  UIItemDetailPanel::Open(item);
}

void UIGetItemDetailPanel::SetParams(const framework::UIParams* params) {
  const auto* reward = dynamic_cast<const UIGetItemDetailPanelParams*>(params);
  if (!reward) return;
  View().SetData(reward->PropDataList);
  // A closed popup needs no load here, as OnShow does it.
  if (IsShow()) View().LoadData();
}

}  // namespace emberwick::game
