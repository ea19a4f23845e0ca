// The rewards for clearing numbers of the current chapter's levels, with a look at the chapter's own reward.
#pragma once

#include "features/campaign/chapter_info.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"

namespace emberwick::campaign {

class UIChapterCountRewardItemView : public framework::UIViewBase {
 public:
  void SetData(const CountRewardData& reward);

 private:
  void OnInit() override;

  int32_t m_cfgId = 0;
  game::RewardRow<game::UIItemView> m_rewards;
};

class UIChapterCountRewardPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void LoadData();

  std::vector<CountRewardPtr> m_countRewards;
  framework::GridList<UIChapterCountRewardItemView> m_list;
  game::RewardRow<game::UIItemView> m_chapterRewards;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
};

class UIChapterCountRewardPanel : public framework::UIPanelBase<UIChapterCountRewardPanelView> {
 public:
  UIChapterCountRewardPanel() : UIPanelBase("UIChapterCountRewardPanel") {}
};

}  // namespace emberwick::campaign
