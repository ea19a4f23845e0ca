/*
 * Shows the boss's damage rank inside a tabbed frame. The frame loads the rank view's template on
 * first use and keeps it for later shows; the view copies the manager's last rank, fills one row
 * for each entry, and picks out the player's own by role id. A click on a row's box travels
 * through the handler given in SetData to the rank view, which looks up the tier and opens the
 * reward popup. CopyMapBossRankUpdate reloads everything while the view shows.
 */
#include "features/dungeons/boss/ui/ui_rank_panel.h"

#include "engine/ui/rect_transform.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "features/dungeons/ui/ui_daily_copy_map_main_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/role/role_player_manager.h"

namespace emberwick::dungeons {
namespace {

constexpr char kAtlas[] = "UIRankAtlas";
constexpr char kBossRankTemplate[] = "UICopyMapBossRankPanel";
constexpr int32_t kTopPlaces = 3;

DailyCopyMapBossManager& Boss() { return DailyCopyMapManager::Instance().BossManager(); }

}  // namespace

void UIRankInfoItemView::OnInit() {
  if (engine::Node* box = GetObject("BoxIcon")) {
    // Bound once, yet Rank and DataIndex are read at the click, so a row that has been filled
    // again reports its present place.
    AddUIButtonOnClick(box, {this, [this] { m_onClickRankReward(Rank, DataIndex); }});
  }
}

void UIRankInfoItemView::OnDispose() {
  ClearUIButtonOnClick(GetObject("BoxIcon"));
  m_onClickRankReward = {};
}

void UIRankInfoItemView::SetData(int32_t dataIndex, const live::S2C_RankInfo& data, RewardHandler handler) {
  DataIndex = dataIndex;
  Rank = data.rank();
  SetData(data.rolename(), data.rank(), data.rankvalue(), Boss().GetRankIcon(Rank));
  // OnHide clears this handler, so a row that was hidden needs SetData again before its box can
  // answer a click.
  m_onClickRankReward = std::move(handler);
}

void UIRankInfoItemView::SetData(const std::string& name, int32_t rankNum, int64_t rankValue,
                                 const std::string& boxSpr) {
  SetText(GetObject("Name"), name);
  SetText(GetObject("RankData"), std::to_string(rankValue));
  auto* border = GetObject<engine::Image>("LeftBorder");
  auto* medal = GetObject<engine::Image>("TopRankNum");
  // Places 1 to 3 build their sprite names from the number: place 2 takes RankAtlas_Top2 as border
  // and RankAtlas_TopNum2 as medal. The medal is switched on only in the load callback, once its
  // picture is set.
  if (rankNum >= 1 && rankNum <= kTopPlaces) {
    SetActive(GetObject("RankNum"), false);
    const std::string place = std::to_string(rankNum);
    SetSprite(border, kAtlas, "RankAtlas_Top" + place);
    LoadSpriteASync(kAtlas, "RankAtlas_TopNum" + place, {this, [this](engine::SpritePtr sprite) {
                                                           auto* image = GetObject<engine::Image>("TopRankNum");
                                                           if (!image || !sprite) return;
                                                           image->SetSprite(std::move(sprite));
                                                           SetActive(image, true);
                                                         }});
  } else if (rankNum <= 0) {
    SetActive(GetObject("RankNum"), false);
    SetSprite(border, kAtlas, "");
    // An old medal would claim a place that the player does not hold.
    SetActive(medal, false);
  } else {
    // Medal and number exclude each other, and the same row may be filled again with another
    // place, so each branch has to set both.
    SetActive(medal, false);
    SetActive(GetObject("RankNum"), true);
    SetText(GetObject("RankNum"), std::to_string(rankNum));
    SetSprite(border, kAtlas, "RankAtlas_Normal");
  }
  auto* box = GetObject<engine::Image>("BoxIcon");
  SetSprite(box, kAtlas, boxSpr);
  // GetRankIcon gives an empty name for a rank of no tier, so such a row has no box to click.
  SetActive(box, !boxSpr.empty());
}

void UIRankInfoItemView::SetEmpty() {
  SetActive(GetObject("TopRankNum"), false);
  // The number node is switched on because it carries the dash for the place, even if the row
  // showed a medal before.
  SetActive(GetObject("RankNum"), true);
  for (const char* text : {"RankNum", "Name", "RankData"}) SetText(GetObject(text), "-");
  SetActive(GetObject("BoxIcon"), false);
}

void UICopyMapBossRankRewardDetailPanelView::OnInit() {
  // Both handlers are reached through lambdas that read them at the click, since the owner assigns
  // them only after Init.
  m_itemViewList.Init(GetObject("ItemViewRoot"),
                      {this, [this](const game::ItemPtr& item) { OnClickItemHandler(item); }});
  for (const char* closer : {"Touchlayer", "CloseHint"}) {
    AddUIButtonOnClick(GetObject(closer), {this, [this] { OnTouchLayerHandler(); }});
  }
}

void UICopyMapBossRankRewardDetailPanelView::OnDispose() {
  for (const char* closer : {"Touchlayer", "CloseHint"}) ClearUIButtonOnClick(GetObject(closer));
  OnClickItemHandler = {};
  OnTouchLayerHandler = {};
}

void UICopyMapBossRankRewardDetailPanelView::SetData(const config::CfgDailyCopyMapBossRank& row) {
  game::PropList rewards;
  for (const config::CfgNeedItem& reward : row.Rewards) rewards.emplace_back(reward.Id, reward.Num, reward.Bind, false);
  m_itemViewList.Show(rewards);
}

void UICopyMapBossRankPanelView::OnInit() {
  m_myRank.Init(GetObject("MyRankItemView"));
  m_myRank.Hide();
  m_list.Init(GetObject("ItemScrollView"), GetObject("RankItemView"), kCellHeight,
              {this, [this](UIRankInfoItemView& cell, size_t index) {
                 // Cells read _data by index, so _data must be filled before Reload is given its
                 // size, and must not shrink while the list still counts the old rows.
                 cell.SetData(static_cast<int32_t>(index), _data[index],
                              {this, &UICopyMapBossRankPanelView::OnClickRankReward});
               }});
  m_rewardDetailPanel.Init(GetObject("RankRewardRoot"));
  m_rewardDetailPanel.OnClickItemHandler = {this, &UICopyMapBossRankPanelView::OnClickDetailItem};
  m_rewardDetailPanel.OnTouchLayerHandler = {this, &UICopyMapBossRankPanelView::OnClickDetailTouchLayer};
  m_rewardDetailPanel.Hide();
}

void UICopyMapBossRankPanelView::OnShow() {
  m_life.Listen(framework::EGameEventEnum::CopyMapBossRankUpdate, {this, &UICopyMapBossRankPanelView::LoadData});
  // The dashes come first because LoadData leaves the own row as it is when no rank has been
  // received.
  m_myRank.SetEmpty();
  LoadData();
}

void UICopyMapBossRankPanelView::LoadData() {
  _data.clear();
  m_myRank.Show();
  const auto& rank = Boss().Rank().RankInfos;
  const int64_t roleId = game::RolePlayerManager::Instance().RoleData().RoleId;
  // Stays at its defaults when the player is not in the rank. Its place is then 0, which SetData
  // draws with neither number nor medal, and which has no tier and so no box.
  live::S2C_RankInfo own;
  for (const live::S2C_RankInfo& entry : rank) {
    // Entries are copied, so the rows don't depend on the manager's list, which can be cleared or
    // refilled on its own.
    _data.push_back(entry);
    if (entry.roleid() == roleId) own = entry;
  }
  // An empty rank empties the list too, rather than keep the rows of the last one.
  m_list.Reload(_data.size());
  if (rank.empty()) return;
  // The own row stands outside the list, so its index of 0 points at no entry; OnClickRankReward
  // goes by the place alone and ignores the index.
  m_myRank.SetData(0, own, {this, &UICopyMapBossRankPanelView::OnClickRankReward});
}

void UICopyMapBossRankPanelView::OnClickRankReward(int32_t rank, int32_t) {
  const auto* row = Boss().GetRankInfoCfg(rank);
  // A place outside the tiers has no row in the table, and the popup stays closed.
  if (!row) return;
  m_rewardDetailPanel.Show();
  m_rewardDetailPanel.SetData(*row);
}

void UICopyMapBossRankPanelView::OnClickDetailItem(const game::ItemPtr& item) {
  game::UIItemDetailPanel::Opener()(item);
  // The popup closes as the item's details open, so the two don't stand over each other.
  m_rewardDetailPanel.Hide();
}

void UICopyMapBossRankPanelView::OnClickDetailTouchLayer() { m_rewardDetailPanel.Hide(); }

void UICopyMapBossRankPanelView::OnHide() {
  // The list is reloaded to zero right after its data goes, so that no cell asks for an entry that
  // is no longer there.
  _data.clear();
  m_list.Reload(0);
  m_myRank.Hide();
  m_rewardDetailPanel.Hide();
  m_life.Drop();
}

void UICopyMapBossRankPanelView::OnDispose() {
  m_life.Drop();
  m_rewardDetailPanel.Dispose();
  m_myRank.Dispose();
  _data.clear();
}

void UIRankPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, [] { framework::UIMgr::Instance().HidePanel<UIRankPanel>(); }});
  AddUIButtonOnClick(GetObject("HelpBtn"), {this, &UIRankPanelView::OnHelp});
}

void UIRankPanelView::OnHelp() const {
  // The help text belongs to the boss rank, so the button does nothing while that tab is not the
  // selected one.
  if (m_selectPanelView != &m_bossRank) return;
  UIDailyCopyMapHelpPanel::OpenPanel(framework::Localize("ui_daily_copymap_boss_rank_help"));
}

void UIRankPanelView::SelectSubPanel(int32_t indexId) {
  if (m_selectPanelView) m_selectPanelView->Hide();
  // Cleared before the index is checked: an unknown tab hides the old view and leaves none
  // selected.
  m_selectPanelView = nullptr;
  if (indexId != kBossRankTab) return;
  // Selected before it is loaded, because the callback compares against this to decide whether to
  // show the view. A second call during the load may start another load, and the callback keeps
  // only the first instance to arrive.
  m_selectPanelView = &m_bossRank;
  if (m_bossRank.IsLoaded()) return m_bossRank.Show();
  const auto attach = [this](engine::Node* instance) {
    if (!instance) return;
    // Asked for twice before it came, or no longer wanted.
    if (m_bossRank.IsLoaded() || !IsShow()) return instance->Destroy();
    SetParent(instance, GetObject("TabPanelContainter"));
    instance->GetOrAddComponent<engine::RectTransform>()->Stretch();
    // Init comes after the node is placed and stretched in the container, and marks the view as
    // loaded, so later selections take the short way above.
    m_bossRank.Init(instance);
    if (m_selectPanelView == &m_bossRank) m_bossRank.Show();
  };
  LoadSubPanelASync(kBossRankTemplate, {this, attach});
}

void UIRankPanelView::OnHide() {
  if (m_selectPanelView) m_selectPanelView->Hide();
}

void UIRankPanelView::OnDispose() {
  for (const char* button : {"Exit_Btn", "HelpBtn"}) ClearUIButtonOnClick(GetObject(button));
  m_bossRank.Dispose();
  // This points at the member view disposed above, so it must not be followed afterwards.
  m_selectPanelView = nullptr;
}

}  // namespace emberwick::dungeons
