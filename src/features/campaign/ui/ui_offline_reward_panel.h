// Shows what has gathered while the player was away and at what rates, and collects it.
#pragma once

#include <vector>

#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/countdown.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::campaign {

// The tab of one chapter's rates.
class UIChapterInfoView : public framework::UIViewBase {
 public:
  void SetData(int32_t chapterId, const std::string& name);
  int32_t ChapterId() const { return m_chapterId; }

  Delegate<void(int32_t chapterId)> OnClickHandler;

 private:
  void OnInit() override;

  int32_t m_chapterId = 0;
};

// The hourly rate of one item.
class UIShowRewardView : public framework::UIViewBase {
 public:
  void SetData(int32_t itemId, int32_t perHour);
};

class UIOfflineRewardPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;
  void OnHide() override;

  void ShowTime();
  void ShowChapters(int32_t current);
  void SelectChapter(int32_t chapterId);
  void OnCollected();
  void Close();

  game::PropList m_rewards;
  framework::GridList<game::UIItemView> m_grid;
  std::vector<Owned<UIChapterInfoView>> m_chapterInfoViewList;
  std::vector<Owned<UIShowRewardView>> m_showRewardViewList;
  game::Countdown m_timeLeft;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
};

// Whoever opens it hides the main screen, which it brings back.
class UIOfflineRewardPanel : public framework::UIPanelBase<UIOfflineRewardPanelView> {
 public:
  UIOfflineRewardPanel() : UIPanelBase("UIOfflineRewardPanel") {}
};

}  // namespace emberwick::campaign
