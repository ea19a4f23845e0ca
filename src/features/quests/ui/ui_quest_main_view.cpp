/*
 * Draws the main quest page: the quests not yet completed, the current achievement and a short
 * celebration when one is finished. While shown, the page listens for quest events and reads
 * RoleQuests again instead of patching single rows. A cell keeps just a config id and its
 * handlers; a tap returns to the page, which opens the quest's target or sends the claim.
 * Listeners are dropped on hide, so OnShow reloads both parts to catch up with what changed
 * meanwhile.
 */
#include "features/quests/ui/ui_quest_main_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_pages.h"
#include "features/quests/ui/ui_quest_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_detail_panel.h"

namespace emberwick::quests {
namespace {

using framework::EGameEventEnum;
using framework::Localize;

constexpr float kRowHeight = 224;

// Within the slider's own range; a share of nothing (0 of 0) is none.
void SetSlider(engine::Slider* slider, float value) {
  if (!slider) return;
  // Clamping would let NaN through, since every comparison with it is false. Only 0 of 0 gives
  // NaN; 3 of 0 is infinity and clamps to the maximum.
  if (std::isnan(value)) value = slider->MinValue();
  slider->SetValueWithoutNotify(std::clamp(value, slider->MinValue(), slider->MaxValue()));
}

}  // namespace

void UIQuestItemView::OnInit() {
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  // The buttons are bound once, but read the handler and id at the tap, so a cell refilled with
  // another quest reports the one it shows now.
  AddUIButtonOnClick(GetObject("GoBtn"), {this, [this] {
                                            if (m_goHandler) m_goHandler(m_id);
                                          }});
  AddUIButtonOnClick(GetObject("GetBtn"), {this, [this] {
                                             if (m_getHandler) m_getHandler(m_id);
                                           }});
  AddUIButtonOnClick(GetObject("ProgressBtn"), {this, [this] {
                                                  if (m_progressHandler) m_progressHandler(m_id);
                                                }});
}

void UIQuestItemView::OnDispose() {
  for (const char* button : {"GoBtn", "GetBtn", "ProgressBtn"}) ClearUIButtonOnClick(GetObject(button));
}

void UIQuestItemView::SetData(const QuestPtr& quest, Handler go, Handler get, Handler progress) {
  m_goHandler = std::move(go);
  m_getHandler = std::move(get);
  m_progressHandler = std::move(progress);
  if (!quest) return;
  m_id = quest->CfgId;
  SetText(GetObject("Name"), quest->GetDesc());
  // Exactly one of the three buttons shows: met gives GetBtn, unmet with a panel to open gives
  // GoBtn, unmet without one gives ProgressBtn. Testing IsCondition is enough here, as LoadData
  // has already left out the completed quests.
  const bool isMet = quest->IsCondition();
  SetActive(GetObject("GetBtn"), isMet);
  SetActive(GetObject("GoBtn"), !isMet && quest->HasUINavigate());
  SetActive(GetObject("ProgressBtn"), !isMet && !quest->HasUINavigate());
  auto* slider = GetObject<engine::Slider>("ProgressSlider");
  if (isMet) {
    // Filled from the slider's own maximum, so the bar is full whatever the count says.
    if (slider) SetSlider(slider, slider->MaxValue());
    SetText(GetObject("ProgressText"), Localize("ui_quest_completed"));
  } else {
    // A quest without a condition has a target of 0. The divisor of 1 keeps its bar at 0, while
    // the text still reads 0/0; 3 of 4 gives 0.75.
    const int32_t divisor = std::max(quest->TargetCount(), 1);
    SetSlider(slider, static_cast<float>(quest->CurrentCount()) / static_cast<float>(divisor));
    SetText(GetObject("ProgressText"), Format("{0}/{1}", quest->CurrentCount(), quest->TargetCount()));
  }
  m_itemViews.Show(quest->Rewards());
}

void UIQuestAchievementViewBase::OnInit() { m_itemView.Init(GetObject("ItemView"), game::UIItemDetailPanel::Opener()); }

void UIQuestAchievementViewBase::SetData(AchievementPtr achievement) {
  m_questItem = std::move(achievement);
  Flush();
}

// Left as it was when the achievement has no reward.
void UIQuestAchievementViewBase::ShowFirstReward() {
  // Reads m_questItem unchecked, so both OnFlush methods return early on null before they call it.
  if (!m_questItem->RewardPropList.empty()) m_itemView.SetPropData(m_questItem->RewardPropList.front());
}

void UIQuestAchievementView::OnFlush() {
  if (!m_questItem) return;
  // Divided as floats, so that a target of 0 yields a value that SetSlider can handle instead of
  // an integer division by zero.
  const float target = static_cast<float>(m_questItem->TargetCount);
  SetSlider(GetObject<engine::Slider>("Progress"), static_cast<float>(m_questItem->CurrentCount) / target);
  SetText(GetObject("ProgressName"), Format("{0}/{1}", m_questItem->CurrentCount, m_questItem->TargetCount));
  SetText(GetObject("Text"), Localize(m_questItem->Desc));
  ShowFirstReward();
}

void UIQuestAchievementTipsView::OnInit() {
  // The base sets up the reward cell that ShowFirstReward fills, so this override has to call it.
  UIQuestAchievementViewBase::OnInit();
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [this] { Hide(); }});
}

// Expects SetData first. With a null achievement OnFlush changes nothing, and the board would
// appear with its earlier text and reward.
void UIQuestAchievementTipsView::Celebrate() {
  Show();
  Flush();
  m_effect.Play("Effect_UI_GetReward", GetObject("Board"), {.scale = 200, .order = 50});
  framework::AudioManager::Instance().PlaySFX("quest_achievement");
}

void UIQuestAchievementTipsView::OnFlush() {
  if (!m_questItem) return;
  // The description is itself a text key, so it is localized before it goes into the tip's
  // sentence.
  SetText(GetObject("Text"), Localize("ui_quest_tip", Localize(m_questItem->Desc)));
  ShowFirstReward();
}

void UIQuestPanelMainView::OnInit() {
  m_achievementView.Init(GetObject("AchievementRoot"));
  m_achievementTipsView.Init(GetObject("TipsPanel"));
  m_achievementTipsView.Hide();
  m_list.Init(GetObject("ItemScrollView"), GetObject("QuestItemView"), kRowHeight,
              {this, [this](UIQuestItemView& cell, size_t index) {
                 // The index points into _data, so the list must be reloaded whenever _data
                 // changes; LoadData does both together.
                 cell.SetData(_data[index], {this, &UIQuestPanelMainView::OnGoTo}, {this, &UIQuestPanelMainView::OnGet},
                              {this, &UIQuestPanelMainView::OnProcess});
               }});
  _data.clear();
}

void UIQuestPanelMainView::OnShow() {
  m_life.Listen(EGameEventEnum::QuestComplete, {this, [this](int32_t) { LoadData(); }});
  m_life.Listen(EGameEventEnum::QuestProgressUpdate, {this, [this](int32_t, int32_t) { LoadData(); }});
  m_life.Listen(EGameEventEnum::QuestAccept, {this, [this](int32_t) { LoadData(); }});
  m_life.Listen(EGameEventEnum::QuestAchievementUpdate, {this, &UIQuestPanelMainView::UpdateAchievement});
  m_life.Listen(EGameEventEnum::QuestAchievementCompleted, {this, &UIQuestPanelMainView::OnAchievementCompleted});
  LoadData();
  UpdateAchievement();
}

void UIQuestPanelMainView::OnHide() { m_life.Drop(); }

void UIQuestPanelMainView::OnDispose() {
  // Dropped here as well, so that no handler stays bound to this view if it is disposed of without
  // being hidden.
  m_life.Drop();
  _data.clear();
  m_achievementView.Dispose();
  m_achievementTipsView.Dispose();
}

void UIQuestPanelMainView::LoadData() {
  _data.clear();
  for (QuestPtr& quest : RoleQuests().GetQuestList()) {
    // GetQuestList returns its own vector, so moving the pointers out of it takes nothing from the
    // manager.
    if (quest->Status != EQuestStatus::Completed) _data.push_back(std::move(quest));
  }
  m_list.Reload(_data.size());
}

void UIQuestPanelMainView::UpdateAchievement() {
  const AchievementPtr& current = RoleQuests().CurrentAchievement();
  auto* list = GetObject<engine::RectTransform>("ItemScrollView");
  // Only the height changes: sourceY while there is an achievement to show, targetY when there is
  // none.
  if (list) list->SetSize({list->Size().x, current ? sourceY : targetY});
  if (!current) return m_achievementView.Hide();
  m_achievementView.Show();
  m_achievementView.SetData(current);
}

void UIQuestPanelMainView::OnAchievementCompleted(int32_t cfgId) {
  // By now the manager has already moved on, so the finished achievement is fetched by the event's
  // id. If 5 ends and 6 follows, the tip celebrates 5 while UpdateAchievement draws 6.
  m_achievementTipsView.SetData(RoleQuests().GetAchievement(cfgId));
  m_achievementTipsView.Celebrate();
  UpdateAchievement();
}

void UIQuestPanelMainView::OnGoTo(int32_t cfgId) {
  const QuestPtr quest = RoleQuests().GetQuest(cfgId);
  if (!quest || !quest->HasUINavigate()) return;
  // The window closes only if something opened; after a false the player stays on the quest list.
  if (GoToPanel(quest->OpenUi(), quest->OpenUiParams())) framework::UIMgr::Instance().HidePanel<UIQuestPanel>();
}

// The row stays as it is until the server's answer raises QuestComplete, which reloads the list
// without it.
void UIQuestPanelMainView::OnGet(int32_t cfgId) { RoleQuests().RequestComplete(cfgId); }

}  // namespace emberwick::quests
