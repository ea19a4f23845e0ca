// The passport tab of the daily-activities panel: the points, the season's countdown, the buy button with what the
// purchase holds, the way to where points are earned, and the levels with their free and paid parts.
#pragma once

#include <vector>

#include "features/gifts/passport/passport_achievement_mgr.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/countdown.h"
#include "game/kit/reward_row.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::gifts {

using PassportClaim = Delegate<void(int32_t, int32_t)>;

class UIPassportItemView : public framework::UIViewBase {
 public:
  void SetData(const PassportAchievementReward* level, PassportClaim onGet);

 private:
  void OnInit() override;
  void OnHide() override;
  void Claim();

  std::vector<Owned<game::UIItemExtends>> m_normal;
  std::vector<Owned<game::UIItemExtends>> m_high;
  PassportClaim m_onGet;
  int32_t m_passportId = 0;
  int32_t m_rewardId = 0;
};

class UIPassportPanelView : public framework::UIPanelView {
 public:
  static constexpr float kCellHeight = 224;

  void SetPassportId(int32_t id) { m_passportId = id; }
  void SelectSubPanel(int32_t index) { m_curTabId = index + 1; }
  void LoadData();
  void UpdateInfo();
  void UpdateTime();
  void OnGet(int32_t passportId, int32_t levelId);
  void OnGoTo();
  int32_t LeftTime() const { return leftTime; }
  // The index the last load sent the list to.
  int32_t JumpedTo() const { return m_jumpedTo; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void ShowTime(int32_t seconds);

  framework::GridList<UIPassportItemView> m_list;
  std::vector<const PassportAchievementReward*> _data;
  std::vector<Owned<game::UIItemView>> m_buyItemViews;
  game::Countdown m_timeTask;
  int32_t m_passportId = PassportAchievementMgr::NORMAL_PASSPORT_ID;
  int32_t m_curTabId = 1;
  int32_t leftTime = 0;
  int32_t m_jumpedTo = -1;
};

class UIPassportPanel : public framework::UIPanelBase<UIPassportPanelView> {
 public:
  UIPassportPanel() : UIPanelBase("UIPassportPanel") {}
};

}  // namespace emberwick::gifts
