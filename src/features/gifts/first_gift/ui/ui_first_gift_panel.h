// The first gift's panel: the offer's texts, rewards and skills, and its buy button with the price.
#pragma once

#include <vector>

#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::gifts {

// A skill of the offer: its icon, and the first one's marker.
class UIFirstGiftSkillView : public framework::UIViewBase {
 public:
  void SetData(int32_t skillId);
  void ShowSp(bool isShow) { SetActive(GetObject("Sp"), isShow); }
};

class UIFirstGiftPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnDispose() override;
  void OpenSkillPanel();

  std::vector<Owned<game::UIItemView>> m_rewardItems;
  std::vector<Owned<UIFirstGiftSkillView>> m_skillItems;
};

class UIFirstGiftPanel : public framework::UIPanelBase<UIFirstGiftPanelView> {
 public:
  UIFirstGiftPanel() : UIPanelBase("UIFirstGiftPanel") {}

  // Hides it and brings the main screen back: the player's own leaving. A panel hidden otherwise (a logout, a
  // battle) raises nothing.
  static void Close();
  // Closes it only while it is shown, so that an answer that arrives later leaves the screens as they stand.
  static void HideIfShown();
};

}  // namespace emberwick::gifts
