/*
 * Draws one goal set, daily or weekly by GoalType: a sorted list of goals, a row of point chests
 * with a bar, and the time left. The view keeps no state of its own beyond a sorted copy of the
 * goal pointers; each goal event makes it read the set again through LoadData, UpdateAchievement
 * or both. Clicks in cells and chests come back as config ids, which the view looks up again or
 * hands to DailyGoalManager. Event listeners live from OnShow to OnHide.
 */
#include "features/quests/goals/ui/ui_daily_goal_panel_view.h"

#include <algorithm>

#include "engine/ui/widgets/slider.h"
#include "features/quests/goals/daily_goal_manager.h"
#include "features/quests/quest_pages.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::quests {
namespace {

using framework::EGameEventEnum;
using framework::Localize;

constexpr char kQuestPanel[] = "UIQuestPanel";
constexpr float kCellHeight = 224;

DailyGoalManager& Goals() { return DailyGoalManager::Instance(); }

// Keeps the value within the slider's own range and sets it silently, so no change callback runs
// for a value that the player did not drag.
void SetSlider(engine::Slider* slider, float value) {
  if (slider) slider->SetValueWithoutNotify(std::clamp(value, slider->MinValue(), slider->MaxValue()));
}

}  // namespace

void UIDailyGoalItemView::OnInit() {
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  // Takes a pointer to the handler member, not the handler: buttons are bound once, while SetData
  // swaps handlers and id as the cell is reused, so both are read at the click.
  const auto click = [this](Handler UIDailyGoalItemView::*handler) {
    return Delegate<>{this, [this, handler] {
                        if (this->*handler) (this->*handler)(m_id);
                      }};
  };
  AddUIButtonOnClick(GetObject("GoBtn"), click(&UIDailyGoalItemView::m_goHandler));
  AddUIButtonOnClick(GetObject("GetBtn"), click(&UIDailyGoalItemView::m_getHandler));
  AddUIButtonOnClick(GetObject("ProgressBtn"), click(&UIDailyGoalItemView::m_progressHandler));
}

void UIDailyGoalItemView::OnDispose() {
  for (const char* button : {"GoBtn", "GetBtn", "ProgressBtn"}) ClearUIButtonOnClick(GetObject(button));
}

void UIDailyGoalItemView::SetData(const DailyGoalInfo* goal, Handler go, Handler get, Handler progress) {
  m_goHandler = std::move(go);
  m_getHandler = std::move(get);
  m_progressHandler = std::move(progress);
  // Without a goal the cell takes the new handlers but keeps its former id and looks.
  if (!goal) return;
  m_id = goal->CfgId();
  SetText(GetObject("Name"), goal->GetDesc());

  const bool isDone = goal->IsCompleted();
  const bool isMet = goal->IsCondition();
  // At most one of the three buttons shows: none when claimed, Get when met, and otherwise Go if
  // the goal names a panel to open, or Progress if it does not.
  SetActive(GetObject("GetBtn"), !isDone && isMet);
  SetActive(GetObject("GoBtn"), !isDone && !isMet && goal->HasUINavigate());
  SetActive(GetObject("ProgressBtn"), !isDone && !isMet && !goal->HasUINavigate());

  auto* slider = GetObject<engine::Slider>("ProgressSlider");
  if (isMet) {
    if (slider) SetSlider(slider, slider->MaxValue());
    SetText(GetObject("ProgressText"), Localize("ui_quest_completed"));
  } else {
    // A target of 0 or less would break the division, so 1 stands in for the bar; the text still
    // shows the real target. A count of 3 of 5 gives 0.6 and "3/5".
    const int32_t target = goal->TargetCount() <= 0 ? 1 : goal->TargetCount();
    SetSlider(slider, static_cast<float>(goal->CurrentCount()) / static_cast<float>(target));
    SetText(GetObject("ProgressText"), Format("{0}/{1}", goal->CurrentCount(), goal->TargetCount()));
  }
  m_itemViews.Show(goal->Rewards());
}

void UIDailyGoalAchievementRewardItem::OnInit() {
  // Starts hidden, and UpdateData does not turn it on.
  SetActive(GetObject("Get"), false);
  AddUIButtonOnClick(Root(), {this, [this] {
                                if (OnClick && m_data) OnClick(m_data->CfgId);
                              }});
}

void UIDailyGoalAchievementRewardItem::OnHide() {
  // A hidden chest lets go of its data, so LoadData has to hand it over again before the next
  // UpdateData.
  m_data = nullptr;
  ClearEffect();
}

void UIDailyGoalAchievementRewardItem::OnDispose() {
  ClearEffect();
  ClearUIButtonOnClick(Root());
}

void UIDailyGoalAchievementRewardItem::UpdateData() {
  const config::CfgDailyGoalReward* row = m_data ? m_data->Cfg() : nullptr;
  if (!row) return;
  // Statuses 0 and 1 show the closed chest, 2 the open one.
  const bool isOpened = m_data->Status != 0 && m_data->Status != 1;
  SetSprite(GetObject("Icon"), row->IconAtlas, row->IconSprite + (isOpened ? "_Open" : "_Close"));
  // Can change without a new status, since it also depends on the set's points; the effect is
  // therefore decided anew on each update.
  if (m_data->IsCanOpen()) {
    m_effect.Play(row->Effect, Root());
  } else {
    ClearEffect();
  }
  SetText(GetObject("Count"), std::to_string(m_data->Need()));
}

void UIDailyGoalAchievementDetail::OnInit() {
  m_cells.Init(GetObject("ItemRoot"));
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [this] { Hide(); }});
}

// Reads the chest handed over beforehand, so SetData has to come before Show.
void UIDailyGoalAchievementDetail::OnShow() {
  if (m_info) m_cells.Show(m_info->Rewards);
}

// Orders by status, then met before unmet, then by id. With status 0 for goals 3 (unmet) and 7
// (met) and status 2 for goal 1, the list runs 7, 3, 1, so claimed goals sink to the end.
bool UIDailyGoalPanelView::SortData(const DailyGoalInfo& a, const DailyGoalInfo& b) {
  if (a.Status != b.Status) return a.Status < b.Status;
  if (a.IsCondition() != b.IsCondition()) return a.IsCondition();
  return a.CfgId() < b.CfgId();
}

// Gives each chest an equal share of the bar, however far apart their needs are, and fills the
// share in between in proportion. Needs 20, 60 and 100 with 40 points: one share of 1/3 is full,
// the next is half full, and the bar stands at 0.5. The list must be in rising order of need.
float UIDailyGoalPanelView::BarValue(const std::vector<DailyGoalRewardInfoPtr>& rewards, int32_t point) {
  if (rewards.empty()) return 0;
  const float step = 1.f / static_cast<float>(rewards.size());
  const auto above = std::ranges::find_if(rewards, [point](const auto& reward) { return reward->Need() > point; });
  // No need lies above the points, so the last chest is reached and the bar is full.
  if (above == rewards.end()) return 1;
  const auto i = static_cast<size_t>(above - rewards.begin());
  // Below the first need the share grows from zero: 10 of 20 points with three chests give 1/6.
  // The need is above the points here, so it is not 0 for points of 0 or more.
  if (i == 0) return step * static_cast<float>(point) / static_cast<float>(rewards[0]->Need());
  const DailyGoalRewardInfo& prev = *rewards[i - 1];
  // Looks for the next chest by id, not by place. Where ids have a gap, the bar rests at the last
  // full share instead of moving between chests.
  const auto next = std::ranges::find(rewards, prev.CfgId + 1, &DailyGoalRewardInfo::CfgId);
  if (next == rewards.end()) return step * static_cast<float>(i);
  const float span = static_cast<float>((*next)->Need() - prev.Need());
  return step * static_cast<float>(i) + step * (1 - static_cast<float>((*next)->Need() - point) / span);
}

void UIDailyGoalPanelView::OnInit() {
  m_achievementDetail.Init(GetObject("AchievementRewardRoot"));
  m_achievementDetail.Hide();
  m_list.Init(GetObject("ItemScrollView"), GetObject("QuestItemView"), kCellHeight,
              {this, [this](UIDailyGoalItemView& cell, size_t index) {
                 // The index points into m_goals, so that list must be filled before Reload and
                 // keep its size until the next one.
                 cell.SetData(m_goals[index].get(), {this, &UIDailyGoalPanelView::OnGoTo},
                              {this, &UIDailyGoalPanelView::OnGet}, {this, &UIDailyGoalPanelView::OnProcess});
               }});
  m_rewardItems = CreateChildViews<UIDailyGoalAchievementRewardItem>(GetObject("AchievementRoot"));
  for (const auto& chest : m_rewardItems) chest->OnClick = {this, &UIDailyGoalPanelView::OnClickAchievementReward};
}

void UIDailyGoalPanelView::OnShow() {
  // New points move the bar and may open chests, so both halves are drawn again.
  m_life.Listen(EGameEventEnum::DailyGoalPointUpdate, {this, [this] {
                                                         LoadData();
                                                         UpdateAchievement();
                                                       }});
  // A goal's count or status moves no points, so the bar is left alone.
  m_life.Listen(EGameEventEnum::DailyGoalDataUpdate, {this, &UIDailyGoalPanelView::LoadData});
  const Delegate<> both{this, [this] {
                          UpdateAchievement();
                          LoadData();
                        }};
  m_life.Listen(EGameEventEnum::DailyGoalRewardUpdate, both);
  m_life.Listen(EGameEventEnum::DailyGoalDataInit, both);
  // Events raised while the view was hidden were missed, so it reads the current state at once.
  LoadData();
  UpdateAchievement();
}

void UIDailyGoalPanelView::OnHide() {
  m_life.Drop();
  m_achievementDetail.Hide();
  for (const auto& chest : m_rewardItems) chest->Hide();
  ClearTimeTask();
}

void UIDailyGoalPanelView::OnDispose() {
  // Listeners go first, so that no event reaches the view while its lists are being emptied.
  m_life.Drop();
  m_goals.clear();
  m_rewardItems.clear();
  m_achievementDetail.Dispose();
  ClearTimeTask();
}

const DailyGoalObject* UIDailyGoalPanelView::Set() const { return Goals().GetObject(GoalType); }

void UIDailyGoalPanelView::LoadData() {
  m_goals.clear();
  const DailyGoalObject* set = Set();
  if (set) {
    // A copy of the pointers, so sorting leaves the set's own config order untouched.
    m_goals = set->GetInfos();
    std::ranges::stable_sort(m_goals, [](const auto& a, const auto& b) { return SortData(*a, *b); });
  }
  m_list.Reload(m_goals.size());
  SetText(GetObject("Point"), std::to_string(set ? set->Point : 0));
  SetText(GetObject("PointCaption"),
          Localize(GoalType == kDailyGoalDay ? "ui_daily_goal_day_points" : "ui_daily_goal_week_points"));
  const auto rewards = set ? set->GetRewardList() : std::vector<DailyGoalRewardInfoPtr>{};
  // Widgets and chests are paired by position. Spare widgets are hidden, and chests beyond the
  // number of widgets are not shown.
  for (size_t i = 0; i < m_rewardItems.size(); ++i) {
    UIDailyGoalAchievementRewardItem& chest = *m_rewardItems[i];
    if (i < rewards.size()) {
      chest.SetData(rewards[i]);
      chest.Show();
      chest.UpdateData();
    } else {
      chest.Hide();
    }
  }
  // Runs on each reload, so a new end time from the server restarts the countdown.
  StartTimeLeft();
}

void UIDailyGoalPanelView::UpdateAchievement() {
  const DailyGoalObject* set = Set();
  const float value = set ? BarValue(set->GetRewardList(), set->Point) : 0;
  SetSlider(GetObject<engine::Slider>("Progress"), value);
  LoadSpriteASync(game::UISpriteAtlas::ItemAtlas,
                  GoalType == kDailyGoalDay ? "item_Activitylevel_1" : "item_Activitylevel_2",
                  {this, [this](engine::SpritePtr sprite) {
                     // The sprite arrives later, so the icon is looked up then and may be absent.
                     if (auto* icon = GetObject<engine::Image>("AchievementIcon")) icon->SetSprite(std::move(sprite));
                   }});
}

void UIDailyGoalPanelView::StartTimeLeft() {
  // Ends the previous countdown, so that repeated reloads do not leave several running.
  ClearTimeTask();
  const DailyGoalObject* set = Set();
  const int64_t left = set ? set->TimeLeft() : 0;
  if (left <= 0) return OnFinished();
  CheckRefreshTime();
  // The tick's own number is ignored: each tick asks the set for the time left, which keeps the
  // text on the server's clock. The length is capped because Start is given 32 bits.
  m_life.Keep(m_timeLeft)
      .Start(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)), {this, [this](int32_t) { CheckRefreshTime(); }},
             {this, &UIDailyGoalPanelView::OnFinished});
}

void UIDailyGoalPanelView::CheckRefreshTime() {
  const DailyGoalObject* set = Set();
  RefreshTime(set ? set->TimeLeft() : 0);
}

void UIDailyGoalPanelView::RefreshTime(int64_t seconds) {
  SetText(GetObject("Time"),
          Localize("ui_daily_goal_left_time", framework::StringHelper::ShowTimeDes(static_cast<int32_t>(seconds))));
}

void UIDailyGoalPanelView::OnFinished() { SetText(GetObject("Time"), ""); }

void UIDailyGoalPanelView::OnGet(int32_t cfgId) { Goals().RequestFinish(GoalType, cfgId); }

void UIDailyGoalPanelView::OnGoTo(int32_t cfgId) {
  const DailyGoalObject* set = Set();
  const DailyGoalInfo* goal = set ? set->GetInfo(cfgId) : nullptr;
  // Also guards front() below, which needs at least one panel name.
  if (!goal || !goal->HasUINavigate()) return;
  // A panel that the game does not have opens nothing, and the window stays.
  if (GoToPanel(goal->OpenUi().front(), {})) OnClickReturn();
}

// A chest that is taken or still out of reach opens the detail with its rewards; otherwise the
// click claims it.
void UIDailyGoalPanelView::OnClickAchievementReward(int32_t cfgId) {
  const DailyGoalObject* set = Set();
  const DailyGoalRewardInfo* reward = set ? set->GetRewardInfo(cfgId) : nullptr;
  if (!reward) return;
  if (reward->IsCompleted() || set->Point < reward->Need()) {
    // The detail is given the shared pointer, while GetRewardInfo returns a plain one, so the
    // chest is found again in the list. Ids are unique in a set, so one entry matches.
    for (const auto& held : set->GetRewardList()) {
      if (held->CfgId == cfgId) m_achievementDetail.SetData(held);
    }
    m_achievementDetail.Show();
    return;
  }
  Goals().RequestPointReward(GoalType, cfgId);
}

// Closes the whole quest panel, not just this page.
void UIDailyGoalPanelView::OnClickReturn() { framework::UIMgr::Instance().HidePanel(kQuestPanel); }

}  // namespace emberwick::quests
