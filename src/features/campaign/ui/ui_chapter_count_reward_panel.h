// The rewards for clearing numbers of the current chapter's levels, with a look at the chapter's own reward.
#pragma once

#include "features/campaign/chapter_info.h"
#include "features/campaign/ui/reward_cells.h"

namespace emberwick::campaign {

class UIChapterCountRewardItemView : public framework::UIViewBase {
 public:
  void SetData(const CountRewardData& reward);

 private:
  void OnInit() override;

  int32_t m_cfgId = 0;
  RewardCells<game::UIItemView> m_rewards;
};

class UIChapterCountRewardPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void LoadData();

  std::vector<CountRewardPtr> m_countRewards;
  framework::GridList<UIChapterCountRewardItemView> m_list;
  RewardCells<game::UIItemView> m_chapterRewards;
};

class UIChapterCountRewardPanel : public framework::UIPanelBase<UIChapterCountRewardPanelView> {
 public:
  UIChapterCountRewardPanel() : UIPanelBase("UIChapterCountRewardPanel") {}
};

}  // namespace emberwick::campaign
