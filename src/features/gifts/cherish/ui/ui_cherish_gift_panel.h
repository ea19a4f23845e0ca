// The cherish tab of the daily-activities panel: the chain of gifts, each with its rewards, price and lock, a tap
// taking or buying it; the list scrolls to the last gift that the chain has opened.
#pragma once

#include <vector>

#include "features/gifts/cherish/cherish_gift_manager.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/reward_row.h"

namespace emberwick::gifts {

class UICherishGiftItemView : public framework::UIViewBase {
 public:
  int32_t Index = 0;
  int32_t CfgId = 0;
  bool IsLast = false;
  Delegate<void(int32_t, int32_t)> ClickHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  game::RewardRow<game::UIItemView> m_rewards;
};

class UICherishGiftPanelView : public framework::UIPanelView {
 public:
  static constexpr size_t ShowSize = 4;
  static constexpr float kCellHeight = 320;

  void LoadData();
  const std::vector<int32_t>& Shown() const { return m_data; }
  // Where the last load sent the list, and how: -1 when it stayed.
  int32_t JumpedTo() const { return m_jumpedTo; }
  float JumpSeconds() const { return m_jumpSeconds; }

 private:
  void OnInit() override;
  void OnShow() override { LoadData(); }
  void OnHide() override { Forget(); }
  void Forget();
  void OnDispose() override;
  void OnBuy(int32_t index, int32_t cfgId);

  framework::GridList<UICherishGiftItemView> m_list;
  std::vector<int32_t> m_data;
  int32_t m_jumpedTo = -1;
  float m_jumpSeconds = 0;
};

class UICherishGiftPanel : public framework::UIPanelBase<UICherishGiftPanelView> {
 public:
  UICherishGiftPanel() : UIPanelBase("UICherishGiftPanel") {}
};

}  // namespace emberwick::gifts
