/*
 * Lists the current chapter's count rewards and shows its chapter reward. LoadData takes the
 * rewards into m_countRewards and reloads the list, whose callback fills each cell by index from
 * that vector. It runs on showing and on two events, which are listened to only while the panel is
 * shown. A tap on a cell goes to MainLevelManager with the cell's id, and the panel changes when
 * an event arrives.
 */
#include "features/campaign/ui/ui_chapter_count_reward_panel.h"

#include "features/campaign/main_level_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::campaign {
namespace {

using framework::Localize;

// A localization key and a sprite name in the common atlas. LookOf points both at literals, so
// nothing has to own them.
struct ButtonLook {
  const char* text;
  const char* sprite;
};

ButtonLook LookOf(ECountRewardStatus status) {
  switch (status) {
    case ECountRewardStatus::Claimable: return {"ui_main_level_rc_canget", "UICommon_Button_Yellow"};
    case ECountRewardStatus::Claimed: return {"ui_main_level_rc_already_get", "UICommon_button_gray"};
    // Covers each remaining status, so a newly added one would look like a reward that cannot be
    // taken yet.
    default: return {"ui_main_level_rc_cantget", "UICommon_button_sky"};
  }
}

}  // namespace

void UIChapterCountRewardItemView::OnInit() {
  m_rewards.Init(GetObject("ItemRewardRoot"));
  // In every status: the manager tips why a reward cannot be taken.
  AddUIButtonOnClick(GetObject("GetBtn"),
                     {this, [this] { MainLevelManager::Instance().RequestGetChapterCountReward(m_cfgId); }});
}

void UIChapterCountRewardItemView::SetData(const CountRewardData& reward) {
  const ButtonLook look = LookOf(reward.Status);
  // The tap handler is set once and reads this at the tap, so it has to follow each new row.
  m_cfgId = reward.CfgId;
  SetText(GetObject("Name"), reward.GetDesc());
  SetText(GetObject("NeedCount"), Format("x{0}", reward.NeedClearCount()));
  SetText(GetObject("GetBtnText"), Localize(look.text));
  SetSprite(GetObject("GetBtn"), game::UISpriteAtlas::CommonAtlas, look.sprite);
  m_rewards.Show(reward.Rewards);
}

void UIChapterCountRewardPanelView::OnInit() {
  constexpr float kRowHeight = 224;
  m_list.Init(
      GetObject("ItemScrollView"), GetObject("ItemView"), kRowHeight,
      {this, [this](UIChapterCountRewardItemView& cell, size_t index) { cell.SetData(*m_countRewards[index]); }});
  m_chapterRewards.Init(GetObject("ChapterItemShowRoot"));
  for (const char* button : {"TouchLayer", "CloseBtn"}) {
    AddUIButtonOnClick(GetObject(button),
                       {this, [] { framework::UIMgr::Instance().HidePanel<UIChapterCountRewardPanel>(); }});
  }
}

void UIChapterCountRewardPanelView::OnShow() {
  m_life.Listen(framework::EGameEventEnum::MainChapterCountRewardUpdate,
                {this, [this](int32_t, int32_t) { LoadData(); }});
  // The map may be on its way to another chapter, whose rewards the buttons would then ask for.
  m_life.Listen(framework::EGameEventEnum::MainLevelUpdate, {this, &UIChapterCountRewardPanelView::LoadData});
  LoadData();
}

void UIChapterCountRewardPanelView::OnHide() {
  m_life.Drop();
  // The list is emptied first, since its callback indexes m_countRewards.
  m_list.Reload(0);
  m_countRewards.clear();
}

void UIChapterCountRewardPanelView::LoadData() {
  const ChapterInfo* chapter = MainLevelManager::Instance().GetCurChapterInfo();
  // With no current chapter the panel keeps what it showed.
  if (!chapter) return;
  m_countRewards = chapter->GetCountRewardInfos();
  // The count has to match the vector just assigned, or the callback would index past its end.
  m_list.Reload(m_countRewards.size());
  SetText(GetObject("ClearCount"), Localize("ui_main_level_rc_clean_count", chapter->GetCleanLevelCount()));
  SetActive(GetObject("ChapterGetRewardTips"), chapter->IsGetReward);
  m_chapterRewards.Show(chapter->GetReward());
}

}  // namespace emberwick::campaign
