// The damage rank of the daily boss: one row a player with place, name, damage and the box of the place's rewards, the
// player's own row fixed at the bottom, and a popup with what a box holds. It shows the last rank that the server
// pushed, and reloads on each push while it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/generated/dungeons.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"
#include "protocol/live/dungeons.h"

namespace emberwick::dungeons {

// One row of the rank.
class UIRankInfoItemView : public framework::UIViewBase {
 public:
  using RewardHandler = Delegate<void(int32_t rank, int32_t viewIndex)>;

  void SetData(int32_t dataIndex, const live::S2C_RankInfo& data, RewardHandler handler);
  void SetData(const std::string& name, int32_t rankNum, int64_t rankValue, const std::string& boxSpr);
  // "-" in place of place, name and damage.
  void SetEmpty();

  int32_t DataIndex = 0;
  int32_t Rank = 0;

 private:
  void OnInit() override;
  void OnHide() override { m_onClickRankReward = {}; }
  void OnDispose() override;

  RewardHandler m_onClickRankReward;
};

// What the places of one tier earn.
class UICopyMapBossRankRewardDetailPanelView : public framework::UIPanelView {
 public:
  void SetData(const config::CfgDailyCopyMapBossRank& row);

  game::ItemClickHandler OnClickItemHandler;
  Delegate<> OnTouchLayerHandler;

 private:
  void OnInit() override;
  void OnDispose() override;

  game::RewardRow<game::UIItemView> m_itemViewList;
};

class UICopyMapBossRankPanelView : public framework::UIPanelView {
 public:
  static constexpr float kCellHeight = 132;

  void LoadData();
  const std::vector<live::S2C_RankInfo>& Rows() const { return _data; }
  UIRankInfoItemView* CellAt(size_t index) const { return m_list.CellAt(index); }
  UIRankInfoItemView& OwnRow() { return m_myRank; }
  engine::ScrollList& List() const { return m_list.List(); }

  void OnClickRankReward(int32_t rank, int32_t viewIndex);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void OnClickDetailItem(const game::ItemPtr& item);
  void OnClickDetailTouchLayer();

  std::vector<live::S2C_RankInfo> _data;
  framework::GridList<UIRankInfoItemView> m_list;
  UIRankInfoItemView m_myRank;
  UICopyMapBossRankRewardDetailPanelView m_rewardDetailPanel;
  game::ScreenLife m_life;
};

// A tabbed frame whose only tab, 0, is the boss's damage rank.
class UIRankPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t kBossRankTab = 0;

  UICopyMapBossRankPanelView& BossRank() { return m_bossRank; }
  void SelectSubPanel(int32_t indexId);

 private:
  void OnInit() override;
  void OnShow() override { SelectSubPanel(kBossRankTab); }
  void OnHide() override;
  void OnDispose() override;
  void OnHelp() const;

  UICopyMapBossRankPanelView m_bossRank;
  framework::UIPanelView* m_selectPanelView = nullptr;
};

class UIRankPanel : public framework::UIPanelBase<UIRankPanelView> {
 public:
  UIRankPanel() : UIPanelBase("UIRankPanel") {}
};

}  // namespace emberwick::dungeons
