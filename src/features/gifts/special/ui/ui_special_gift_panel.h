// A special gift's panel: its texts, rewards, time left and the buy button with the price.
#pragma once

#include <vector>

#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::gifts {

class SpecialGiftParams : public framework::UIParams {
 public:
  int32_t GiftId = 0;
};

// Milliseconds left of an offer, by the server's clock.
int64_t SpecialGiftLeft(int64_t endTime);

class UISpecialGiftPanelView : public framework::UIPanelView {
 public:
  int32_t m_GiftId = 0;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void UpdateTime();

  std::vector<Owned<game::UIItemView>> m_rewardItems;
  Handle<framework::TimeTask> m_limitTimeTask;
};

class UISpecialGiftPanel : public framework::UIPanelBase<UISpecialGiftPanelView> {
 public:
  UISpecialGiftPanel() : UIPanelBase("UISpecialGiftPanel") {}

  void SetParams(const framework::UIParams* params) override;
  // Hides it and brings the main screen back: the player's own leaving.
  static void Close();
  // Closes it only while it is shown, so that a push that arrives later leaves the screens as they stand.
  static void HideIfShown();
};

}  // namespace emberwick::gifts
