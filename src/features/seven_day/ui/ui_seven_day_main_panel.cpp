/*
 * Draws the board from what SevenDayMgr holds and sends the player's claims back to it. Nothing is
 * changed here on a claim: the request goes out, and the manager's events then bring OnShow's
 * listeners to redraw the part concerned. LoadData is the centre: it picks the day, sorts and
 * filters its tasks, marks the tab and restarts the countdown. The day tabs must exist before
 * LoadData and the red dots, since both address them by index. Listeners and countdown live from
 * OnShow until OnHide or OnDispose.
 */
#include "features/seven_day/ui/ui_seven_day_main_panel.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/ui/widgets/slider.h"
#include "features/seven_day/seven_day_mgr.h"
#include "features/seven_day/ui/ui_seven_day_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/main_screen_params.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::seven_day {
namespace {

using framework::EGameEventEnum;
using framework::Localize;
using framework::StringHelper;

// Scales a fraction to the slider's own range, so 0.25 on a slider with maximum 100 sets 25. The
// clamp keeps an overshot target, such as 7 of 5, at a full bar.
void SetSlider(engine::Slider* slider, float fraction) {
  if (slider) slider->SetValue(std::clamp(fraction, 0.f, 1.f) * slider->MaxValue());
}

}  // namespace

// The buttons are bound once, but m_id and the handlers are read at the click, so a cell given
// another task by SetData acts for the new one.
void UISevenDayItemView::OnInit() {
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  AddUIButtonOnClick(GetObject("GoBtn"), {this, [this] { m_goHandler(m_id); }});
  AddUIButtonOnClick(GetObject("GetBtn"), {this, [this] { m_getHandler(m_id); }});
  AddUIButtonOnClick(GetObject("ProgressBtn"), {this, [this] { m_progressHandler(m_id); }});
}

void UISevenDayItemView::SetData(const SevenDayInfoPtr& task, TaskHandler go, TaskHandler get, TaskHandler progress) {
  m_goHandler = std::move(go);
  m_getHandler = std::move(get);
  m_progressHandler = std::move(progress);
  if (!task) return;
  m_itemViews.Show(task->Rewards());
  m_id = task->CfgId();
  SetText(GetObject("Name"), task->GetDesc());
  const bool isOpen = RoleSevenDay().IsTaskOpen();
  // Does not depend on isOpen: claims outlast the tasks, so a met task can still be collected
  // after the task window closes. At most one of the three buttons shows, and a completed task has
  // none.
  const bool isMet = !task->IsCompleted() && task->IsCondition();
  const bool isWaiting = !task->IsCompleted() && !isMet && isOpen;
  SetActive(GetObject("GetBtn"), isMet);
  SetActive(GetObject("GoBtn"), isWaiting && task->HasUINavigate());
  SetActive(GetObject("ProgressBtn"), isWaiting && !task->HasUINavigate());
  ShowProgress(*task, isOpen);
}

void UISevenDayItemView::ShowProgress(const SevenDayInfo& task, bool isOpen) {
  auto* slider = GetObject<engine::Slider>("ProgressSlider");
  engine::Node* text = GetObject("ProgressText");
  // A closed window fills the bar too, and its text takes precedence: a met task then reads as
  // ended, not as completed.
  if (!isOpen || task.IsCondition()) {
    SetSlider(slider, 1);
    return SetText(text, Localize(isOpen ? "ui_quest_completed" : "sevenday_taskend"));
  }
  // Guards the division against a target of 0. The casts matter as well: 3 of 5 must give 0.6,
  // where integer division would give 0. The text keeps the configured target.
  const int32_t target = task.TargetCount() > 0 ? task.TargetCount() : 1;
  SetSlider(slider, static_cast<float>(task.CurrentCount()) / static_cast<float>(target));
  SetText(text, Format("{0}/{1}", task.CurrentCount(), task.TargetCount()));
}

void UISevenDayTabView::SetLock(bool isLock, bool isHideText) {
  SetActive(FindGameObject("Lock"), isLock);
  if (isHideText) SetActive(FindGameObject("Text"), !isLock);
}

void UISevenDayPointRewardItem::Init(engine::Node* root, Delegate<void(int32_t)> onClick) {
  OnClick = std::move(onClick);
  UIViewBase::Init(root);
}

void UISevenDayPointRewardItem::OnInit() {
  SetActive(GetObject("Get"), false);
  m_itemBaseView = CreateView<game::UIItemView>(GetObject("ItemBaseView"));
  // The item view gets the same handler as the root, so a tap on either one reports this reward.
  if (m_itemBaseView) m_itemBaseView->OnClickHandler = {this, [this](const game::ItemPtr&) { Click(); }};
  AddUIButtonOnClick(Root(), {this, &UISevenDayPointRewardItem::Click});
}

void UISevenDayPointRewardItem::Click() {
  // The data is null before the first SetData and after OnHide, and a tap then does nothing.
  if (m_data) OnClick(m_data->CfgId);
}

void UISevenDayPointRewardItem::UpdateData() {
  if (!m_data || !m_data->Cfg()) return;
  const config::CfgSevenDayPointReward& row = *m_data->Cfg();
  constexpr int32_t kShownAsBox = 1;
  engine::Node* icon = GetObject("Icon");
  if (m_data->Type == kShownAsBox) {
    // Status 0 and 1 both draw the closed box; any other value draws the open one. The suffix is
    // added to the configured name, so both sprites must be in the atlas under the same stem.
    const bool isOpened = m_data->Status != 0 && m_data->Status != 1;
    SetSprite(icon, row.IconAtlas, row.IconSprite + (isOpened ? "_Open" : "_Close"));
    SetActive(icon, true);
    if (m_itemBaseView) m_itemBaseView->Hide();
  } else {
    SetActive(icon, false);
    if (m_itemBaseView && !m_data->Rewards.empty()) {
      m_itemBaseView->SetPropData(m_data->Rewards.front());
      m_itemBaseView->Show();
    } else if (m_itemBaseView) {
      m_itemBaseView->Hide();
    }
  }
  // A box of either kind that was taken is ticked, so that the row tells what is left.
  SetActive(GetObject("Get"), m_data->IsCompleted());
  // Evaluated on each update, so the effect goes away once the reward can no longer be opened.
  if (m_data->IsCanOpen()) {
    m_effect.Play(row.Effect, Root());
  } else {
    m_effect.Remove();
  }
  SetText(GetObject("Count"), std::to_string(m_data->Need()));
}

// Drops the reward as well as the visuals, so SetData has to come again before the next Show for
// the cell to draw anything.
void UISevenDayPointRewardItem::OnHide() {
  m_data = nullptr;
  if (m_itemBaseView) m_itemBaseView->ClearData();
  m_effect.Remove();
}

void UISevenDayPointDetail::OnInit() {
  m_cells.Init(GetObject("ItemRoot"));
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [this] { Hide(); }});
}

void UISevenDayPointDetail::OnShow() { m_cells.Show(m_info ? m_info->Rewards : game::PropList{}); }

void UISevenDayPointDetail::OnHide() {
  m_cells.Show({});
  m_info = nullptr;
}

void UISevenDayMainPanel::OnInit() {
  SetActive(GetObject("DayTabBtn"), false);
  m_achievementDetail.Init(GetObject("AchievementRewardRoot"));
  m_achievementDetail.Hide();
  // The cell callback indexes m_data directly, so the list's count must match it. LoadData keeps
  // to this by reloading the list whenever it has rebuilt m_data.
  m_list.Init(GetObject<engine::ScrollList>("ItemScrollView"), GetObject("QuestItemView"), kCellHeight,
              {this, [this](UISevenDayItemView& cell, size_t index) {
                 cell.SetData(m_data[index], {this, &UISevenDayMainPanel::OnGoTo}, {this, &UISevenDayMainPanel::OnGet},
                              {this, &UISevenDayMainPanel::OnProcess});
               }});
  engine::Node* rewards = GetObject("AchievementRoot");
  // The layout decides how many reward cells there are: each child of the root becomes one, and
  // UpdateRewards pairs them with the rewards by position.
  for (engine::Node* child : rewards->Children()) {
    auto& cell = *m_rewardItems.emplace_back(MakeOwned<UISevenDayPointRewardItem>());
    cell.Init(child, {this, &UISevenDayMainPanel::OnClickAchievementReward});
  }
}

void UISevenDayMainPanel::OnShow() {
  m_life.Listen(EGameEventEnum::SevenDayPointUpdate, {this, [this] {
                                                        UpdatePoint();
                                                        UpdateAchievement();
                                                        UpdateRewards();
                                                      }});
  m_life.Listen(EGameEventEnum::SevenDayInfoProgressUpdate, {this, [this](int32_t, int32_t) { LoadData(); }});
  m_life.Listen(EGameEventEnum::SevenDayRewardUpdate, {this, [this] {
                                                         UpdateAchievement();
                                                         UpdatePoint();
                                                         UpdateRewards();
                                                       }});
  m_life.Listen(EGameEventEnum::SevenDayDataUpdate, {this, [this](int32_t) { LoadData(); }});
  // The buttons and progress texts depend on whether the tasks are open, so the end of that window
  // needs a full reload.
  m_life.Listen(EGameEventEnum::SevenDayTaskEnd, {this, &UISevenDayMainPanel::LoadData});
  // Must come first: LoadData selects a tab and AddRedDotListener writes dots on tabs, and both
  // skip an index that has no tab yet.
  DayMenuUpdate();
  LoadData();
  UpdatePoint();
  UpdateAchievement();
  UpdateRewards();
  AddRedDotListener();
}

void UISevenDayMainPanel::OnHide() {
  m_life.Drop();
  RemoveRedDotListener();
  m_achievementDetail.Hide();
  for (const auto& cell : m_rewardItems) cell->Hide();
  m_timeTask.Stop();
  // The next opening starts on the current day again, not on the tab last chosen.
  SelectDay = 0;
}

// Repeats the clean-up of OnHide, so that no listener or countdown outlives the panel if it is
// disposed of while still shown.
void UISevenDayMainPanel::OnDispose() {
  m_life.Drop();
  RemoveRedDotListener();
  m_timeTask.Stop();
  m_data.clear();
  for (const auto& cell : m_rewardItems) cell->Dispose();
  m_rewardItems.clear();
  m_achievementDetail.Dispose();
  for (const auto& tab : m_dayMenuTabList) tab->Dispose();
  m_dayMenuTabList.clear();
}

void UISevenDayMainPanel::DayMenuUpdate() {
  SevenDayMgr& manager = RoleSevenDay();
  engine::Node* pattern = GetObject("DayTabBtn");
  engine::Node* root = GetObject("DayMenuTabRoot");
  // Adds just the tabs that are missing, so opening the panel again reuses the earlier ones. With
  // 5 tabs and a highest day of 7, two are cloned.
  while (static_cast<int32_t>(m_dayMenuTabList.size()) < manager.InfoMaxDay()) {
    engine::Node* copy = pattern->Clone(root);
    auto& tab = *m_dayMenuTabList.emplace_back(MakeOwned<UISevenDayTabView>());
    // The tab is already in the list here, so size minus one is its own index: the first gets 0
    // and stands for day 1.
    tab.Init(copy, static_cast<int32_t>(m_dayMenuTabList.size()) - 1, {this, &UISevenDayMainPanel::OnClickDayTab});
  }
  for (int32_t day = 1; day <= manager.InfoMaxDay(); ++day) {
    UISevenDayTabView& tab = *m_dayMenuTabList[static_cast<size_t>(day - 1)];
    const bool isUnlocked = manager.IsUnlock(day);
    if (isUnlocked) tab.SetText(Localize("sevenday_tab_day", day));
    tab.SetLock(!isUnlocked, true);
    tab.Show();
  }
}

void UISevenDayMainPanel::OnClickDayTab(game::TabView* tab) {
  // The day comes from the tab's position in the list, not from the tab itself: the third tab has
  // index 2 and means day 3.
  const auto known = std::ranges::find_if(m_dayMenuTabList, [tab](const auto& own) { return own.get() == tab; });
  if (known == m_dayMenuTabList.end()) return;
  const int32_t day = static_cast<int32_t>(known - m_dayMenuTabList.begin()) + 1;
  // A locked day leaves SelectDay alone, so the tasks on show stay as they are.
  if (!RoleSevenDay().IsUnlock(day)) return game::ShowTipText(Localize("sevenday_unlock_day_tip", day));
  SelectDay = day;
  LoadData();
}

void UISevenDayMainPanel::LoadData() {
  SevenDayMgr& manager = RoleSevenDay();
  m_data.clear();
  // Without a choice the current day is used, held to the last day with tasks: on day 9 of an
  // event with 7 days the seventh is listed. Before the first day the result is 0 or less.
  const int32_t day = SelectDay > 0 ? SelectDay : std::min(manager.InfoMaxDay(), manager.Day());
  SevenDayInfoList& list = manager.GetInfoByDay(day);
  // Sorts the manager's own list in place, as GetInfoByDay returns a reference. Being stable, it
  // keeps tasks that rank equal in their earlier order, so they don't jump about between reloads.
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return SevenDayTaskBefore(*a, *b); });
  // A taken link of a chain makes way for the next; the last link stays.
  std::ranges::copy_if(list, std::back_inserter(m_data),
                       [](const auto& task) { return !task->IsCompleted() || !task->HasNextId(); });
  SelectSelect(day - 1);
  m_list.Reload(m_data.size());
  StartTimeLeft();
}

void UISevenDayMainPanel::SelectSelect(int32_t index) {
  // Day 0 or less gives a negative index, which leaves the tabs untouched.
  if (index < 0 || index >= static_cast<int32_t>(m_dayMenuTabList.size())) return;
  for (const auto& tab : m_dayMenuTabList) tab->UnSelect();
  m_dayMenuTabList[static_cast<size_t>(index)]->Select();
}

void UISevenDayMainPanel::UpdatePoint() { SetText(GetObject("Point"), std::to_string(RoleSevenDay().Point())); }

void UISevenDayMainPanel::UpdateAchievement() {
  const SevenDayMgr& manager = RoleSevenDay();
  SetSlider(GetObject<engine::Slider>("Progress"), LadderFill(manager.GetPointRewardInfos(), manager.Point()));
  SetSprite(GetObject("AchievementIcon"), "UIItemAtlas", "item_Activitylevel_3");
}

void UISevenDayMainPanel::UpdateRewards() {
  const auto& rewards = RoleSevenDay().GetPointRewardInfos();
  for (size_t i = 0; i < m_rewardItems.size(); ++i) {
    UISevenDayPointRewardItem& cell = *m_rewardItems[i];
    if (i >= rewards.size()) {
      cell.Hide();
      continue;
    }
    // Must precede Show, whose OnShow draws from this data.
    cell.SetData(rewards[i]);
    // Shown already, it would not run its update again.
    cell.IsShow() ? cell.UpdateData() : cell.Show();
  }
}

void UISevenDayMainPanel::OnClickAchievementReward(int32_t cfgId) {
  SevenDayMgr& manager = RoleSevenDay();
  const SevenDayPointRewardInfoPtr reward = manager.GetPointRewardInfo(cfgId);
  if (!reward) return;
  // Reaching the need exactly is enough: with a need of 40, 40 points send the claim and 39 go on
  // to the preview below. A reward already taken is previewed too.
  if (!reward->IsCompleted() && manager.Point() >= reward->Need()) return manager.RequestPointReward(cfgId);
  constexpr int32_t kShownAsBox = 1, kShownAsItem = 2;
  if (reward->Type == kShownAsItem) {
    // Must be checked before front() below, which is undefined on an empty list.
    if (reward->Rewards.empty()) return game::ShowTipText("奖励参数配置错误");
    return game::UIItemDetailPanel::Open(reward->Rewards.front().Prop());
  }
  if (reward->Type == kShownAsBox) {
    m_achievementDetail.SetData(reward);
    m_achievementDetail.Show();
  }
}

void UISevenDayMainPanel::OnGet(int32_t cfgId) { RoleSevenDay().RequestFinish(cfgId); }

void UISevenDayMainPanel::OnGoTo(int32_t cfgId) {
  const SevenDayInfoPtr task = RoleSevenDay().GetInfo(cfgId);
  if (!task || !task->HasUINavigate()) return;
  const std::string name = task->OpenUi().front();
  framework::UIMgr& panels = framework::UIMgr::Instance();
  // Hides the screen directly and not through UISevenDayPanel::Close, which would also bring up
  // the main panel before it is known whether the target is one of its pages.
  panels.HidePanel<UISevenDayPanel>();
  if (const std::optional<int> page = game::TipsSystemManager::GetMainPanelSubIndex(name)) {
    game::ShowMainScreenAt(*page);
  } else {
    panels.ShowPanel("UIMainPanel");
    panels.ShowPanel(name);
  }
}

void UISevenDayMainPanel::AddRedDotListener() {
  const SevenDayMgr& manager = RoleSevenDay();
  for (int32_t day = 1; day <= manager.CfgMaxDay(); ++day) {
    const auto path = manager.RedDotDayTabDataDic.find(day);
    if (path == manager.RedDotDayTabDataDic.end()) continue;
    // Draws the present value first, as the listener is here for later changes. Configured days
    // without a tab are ignored by the index check in UpdateRedDot.
    UpdateRedDot(day - 1, day);
    game::RedDotManager::Instance().AddListener(path->second, {this, &UISevenDayMainPanel::OnRedDotRefresh});
  }
}

void UISevenDayMainPanel::RemoveRedDotListener() {
  for (const auto& [day, path] : RoleSevenDay().RedDotDayTabDataDic) {
    game::RedDotManager::Instance().RemoveListener(path, {this, &UISevenDayMainPanel::OnRedDotRefresh});
  }
}

void UISevenDayMainPanel::UpdateRedDot(int32_t tabIndex, int32_t day) {
  const SevenDayMgr& manager = RoleSevenDay();
  const auto path = manager.RedDotDayTabDataDic.find(day);
  if (path == manager.RedDotDayTabDataDic.end()) return;
  const int32_t value = game::RedDotManager::Instance().GetValue(path->second);
  if (tabIndex >= 0 && tabIndex < static_cast<int32_t>(m_dayMenuTabList.size())) {
    m_dayMenuTabList[static_cast<size_t>(tabIndex)]->SetRedDot(value > 0, 0);
  }
}

// Finds the day whose stored path matches the one reported, and lets UpdateRedDot read the value
// afresh, so the value passed in is not used.
void UISevenDayMainPanel::OnRedDotRefresh(const std::string& path, int32_t) {
  const SevenDayMgr& manager = RoleSevenDay();
  for (size_t i = 0; i < m_dayMenuTabList.size(); ++i) {
    const int32_t day = static_cast<int32_t>(i) + 1;
    const auto own = manager.RedDotDayTabDataDic.find(day);
    if (own != manager.RedDotDayTabDataDic.end() && own->second == path) UpdateRedDot(static_cast<int32_t>(i), day);
  }
}

void UISevenDayMainPanel::StartTimeLeft() {
  // LoadData comes here on every reload, so the running countdown is stopped before a new one
  // starts.
  m_timeTask.Stop();
  const int32_t left = RoleSevenDay().TimeLeft();
  RefreshTime();
  // The text set just before is replaced by the closing one when no time is left, and no countdown
  // is started.
  if (left <= 0) return OnFinished();
  m_timeTask.Start(left, {this, [this](int32_t) { RefreshTime(); }}, {this, &UISevenDayMainPanel::OnFinished});
}

void UISevenDayMainPanel::RefreshTime() {
  const SevenDayMgr& manager = RoleSevenDay();
  // One countdown to the end of claims serves both windows: each tick asks again which is open, so
  // the text changes over by itself when the tasks end.
  const std::string text = manager.IsTaskOpen()
                               ? Localize("sevenday_task_time", StringHelper::ShowTimeDes(manager.TaskLeftTime()))
                               : Localize("sevenday_task_reward_time", StringHelper::ShowTimeDes(manager.TimeLeft()));
  SetText(GetObject("Time"), text);
}

void UISevenDayMainPanel::OnFinished() {
  SetText(GetObject("Time"), Localize("sevenday_all_end"));
  m_timeTask.Stop();
}

}  // namespace emberwick::seven_day
