/*
 * Draws the gathered rewards, the time they have gathered for and the hourly rates by chapter, and
 * sends the request to collect them. Showing the panel asks for fresh data and draws what is
 * already known; OfflineRewardData then redraws it, while OfflineRewardGet shows a tip and closes
 * it. A flush ends by selecting the current chapter, and a tap on a tab changes only the marker
 * and the rates.
 */
#include "features/campaign/ui/ui_offline_reward_panel.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "features/campaign/main_level_manager.h"
#include "features/campaign/offline_reward_mgr.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::campaign {

using framework::EGameEventEnum;
using framework::Localize;

void UIChapterInfoView::OnInit() {
  // The id is read at the click, so the tab reports the chapter it was last given.
  AddUIButtonOnClick(GetObject("Bg"), {this, [this] { OnClickHandler(m_chapterId); }});
}

void UIChapterInfoView::SetData(int32_t chapterId, const std::string& name) {
  m_chapterId = chapterId;
  SetText(GetObject("Name"), name);
}

// A rate of 120 reads "+120/" followed by the localized word for the hour.
void UIShowRewardView::SetData(int32_t itemId, int32_t perHour) {
  SetSprite(GetObject("Icon"), game::UISpriteAtlas::ItemAtlas,
            config::ConfigureManager::CfgTable().TbItemBase().Get(itemId).Icon);
  SetText(GetObject("Name"), Format("+{0}/{1}", perHour, Localize("ui_offline_hour")));
}

void UIOfflineRewardPanelView::OnInit() {
  constexpr float kRowHeight = 144;
  // The cell callback indexes m_rewards, so that list has to be replaced before the grid is
  // reloaded, as OnFlush does.
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemListRoot"), kRowHeight,
              {this, [this](game::UIItemView& cell, size_t index) {
                 cell.OnClickHandler = game::UIItemDetailPanel::Opener();
                 cell.SetPropData(m_rewards[index]);
               }});
  m_showRewardViewList = CreateChildViews<UIShowRewardView>(GetObject("ShowRewardRoot"));
  m_chapterInfoViewList = CreateChildViews<UIChapterInfoView>(GetObject("ChapterInfoRoot"));
  for (const auto& tab : m_chapterInfoViewList) tab->OnClickHandler = {this, &UIOfflineRewardPanelView::SelectChapter};

  for (const auto& [button, type] :
       {std::pair{"GetReward", EOfflineRewardType::Normal}, {"AdReward", EOfflineRewardType::Advert}}) {
    // Copies the type into the handler, because the loop's pair is gone by the time the button is
    // pressed.
    AddUIButtonOnClick(GetObject(button), {this, [type = type] { RoleOfflineReward().RequestGetReward(type); }});
  }
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, &UIOfflineRewardPanelView::Close});
  AddUIButtonOnClick(GetObject("Touch"), {this, &UIOfflineRewardPanelView::Close});
}

void UIOfflineRewardPanelView::OnShow() {
  m_life.Listen(EGameEventEnum::OfflineRewardData, {this, [this] { Flush(); }});
  m_life.Listen(EGameEventEnum::OfflineRewardGet, {this, &UIOfflineRewardPanelView::OnCollected});
  // What is known stands in until a fresh answer comes, if one is asked for at all.
  RoleOfflineReward().RequestGetAllData();
  Flush();
}

void UIOfflineRewardPanelView::OnFlush() {
  m_rewards = RoleOfflineReward().GetRewardList();
  m_grid.Reload(m_rewards.size());
  SetActive(GetObject("EmptyRewardRoot"), m_rewards.empty());
  SetActive(GetObject("Title"), !m_rewards.empty());

  ShowTime();
  ShowChapters(RoleOfflineReward().ChapterId());
}

void UIOfflineRewardPanelView::OnHide() { m_life.Drop(); }

// Draws the elapsed time and keeps the countdown going. If the maximum were 3600 and 3000 had
// passed, the countdown would start with 600. Each beat calls back here, where IsRunning keeps it
// from being started over, and the text is taken from the manager's elapsed time and not from the
// beat's argument.
void UIOfflineRewardPanelView::ShowTime() {
  const int32_t elapsed = RoleOfflineReward().GetOfflineRewardTime();
  const bool isFull = elapsed >= OfflineRewardMgr::MaxRewardTime;
  SetText(GetObject("TimeInfo"), isFull ? Localize("ui_offline_max") : framework::StringHelper::ShowTimeDes(elapsed));
  // Beats each second until full; the calendar tells the time.
  if (isFull) {
    m_timeLeft.Stop();
  } else if (!m_timeLeft.IsRunning()) {
    const Delegate<> again{this, &UIOfflineRewardPanelView::ShowTime};
    m_life.Keep(m_timeLeft)
        .Start(OfflineRewardMgr::MaxRewardTime - elapsed, {this, [this](int32_t) { ShowTime(); }}, again);
  }
}

// Gives the tabs consecutive chapters from the current one, but at most one beyond it. With
// chapter 5 current and 6 verified, the first two tabs show 5 and 6 and the others are hidden; if
// 6 is not verified, only 5 remains. A chapter without a config row hides its tab but still uses
// up its place.
void UIOfflineRewardPanelView::ShowChapters(int32_t current) {
  const int32_t last = MainLevelManager::Instance().IsVerifyChapter(current + 1) ? current + 1 : current;
  int32_t chapterId = current;
  for (const auto& tab : m_chapterInfoViewList) {
    const auto* row = chapterId <= last ? OfflineRewardMgr::GetOfflineRewardConfig(chapterId) : nullptr;
    SetActive(tab->Root(), row != nullptr);
    if (row) tab->SetData(chapterId, Localize(row->Chapter));
    ++chapterId;
  }
  // Comes after the loop, because the selection finds its tab by the id that SetData has just
  // stored.
  SelectChapter(current);
}

void UIOfflineRewardPanelView::SelectChapter(int32_t chapterId) {
  const auto* row = OfflineRewardMgr::GetOfflineRewardConfig(chapterId);
  const auto tab = std::ranges::find(m_chapterInfoViewList, chapterId, &UIChapterInfoView::ChapterId);
  // With no rates or no tab for the chapter, the former selection stays whole.
  if (!row || tab == m_chapterInfoViewList.end()) return;
  engine::Node* marker = GetObject("SelectChapter");
  // There is one marker for all tabs, and it moves by changing its parent.
  SetParent(marker, (*tab)->GetObject("Bg"));
  SetActive(marker, true);

  for (size_t i = 0; i < m_showRewardViewList.size(); ++i) {
    UIShowRewardView& line = *m_showRewardViewList[i];
    // Three rates on four lines hide the fourth line; rates beyond the number of lines are not
    // shown. In each rate the first number is the item id and the second the amount per hour.
    SetActive(line.Root(), i < row->ShowRewards.size());
    if (i < row->ShowRewards.size()) line.SetData(row->ShowRewards[i][0], row->ShowRewards[i][1]);
  }
}

void UIOfflineRewardPanelView::OnCollected() {
  game::ShowTip("ui_offline_get_success");
  Close();
}

// Used by both closing buttons and after collecting, so each way out brings the main screen back.
void UIOfflineRewardPanelView::Close() {
  framework::UIMgr::Instance().HidePanel<UIOfflineRewardPanel>();
  framework::UIMgr::Instance().ShowPanel("UIMainPanel");
}

}  // namespace emberwick::campaign
