/*
 * Fills two dialogs, one that starts a level and one that closes a cleared chapter. The level
 * dialog needs SetData before each show, because OnShow reads m_level and OnHide drops it; its
 * creature appears once the pop has ended. The clear dialog keeps no chapter of its own and asks
 * MainLevelManager on showing and again on a tap.
 */
#include "features/campaign/ui/chapter_dialogs.h"

#include "engine/ui/ui_tweens.h"
#include "features/campaign/main_level_manager.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_motion.h"

namespace emberwick::campaign {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr Color kDimColor{0.7843f, 0.7843f, 0.7843f, 1};
constexpr Color kDimStartColor{0.7843f, 0.7843f, 0.7843f, 0};

}  // namespace

void UILevelInfoPanelView::OnInit() {
  m_rewards.Init(GetObject("RewardRoot"));
  m_stand.Init(GetObject("UI3DDisplay"));
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, [this] { Hide(); }});
  AddUIButtonOnClick(GetObject("Dimed"), {this, [this] { Hide(); }});
  AddUIButtonOnClick(GetObject("GoBattle"), {this, [this] { MainLevelManager::Instance().EnterGame(m_level); }});
}

void UILevelInfoPanelView::OnShow() {
  SetText(GetObject("LevelName"), m_level->Name());
  SetText(GetObject("LevelDes"), m_level->Desc());
  m_rewards.Show(m_level->GetRewardList());
  framework::PopIn(GetObject("Border"), kPopSeconds).OnComplete({this, &UILevelInfoPanelView::ShowModel});

  auto& dim = *GetObject<engine::Image>("Dimed");
  // The same grey as the target with alpha 0, so the tween changes the opacity alone.
  dim.SetColor(kDimStartColor);
  engine::TweenColor(dim, kDimColor, kPopSeconds);
}

void UILevelInfoPanelView::ShowModel() {
  m_stand.Show(
      m_level->UIShowModel(),
      {.offset = {0, 0, -1}, .cameraPosition = {0, 1, -15}, .cameraRotation = kZero, .yaw = 180, .modelSize = 5});
}

void UILevelInfoPanelView::OnHide() {
  // ShowModel runs at the end of this tween and reads m_level, so the tween goes before the
  // pointer does.
  engine::KillTweens(*GetObject("Border"));
  m_stand.Clear();
  m_level = nullptr;
}

void UIChapterClearPanelView::OnInit() {
  m_rewards.Init(GetObject("RewardRoot"));
  for (const char* button : {"GoNext", "Confirm", "ButtonClose", "Dimed"}) {
    AddUIButtonOnClick(GetObject(button), {this, &UIChapterClearPanelView::OnGoNextChapter});
  }
}

void UIChapterClearPanelView::OnShow() {
  MainLevelManager& manager = MainLevelManager::Instance();
  const bool isLast = manager.IsLastChapter();
  framework::PopIn(Root(), kPopSeconds);
  const ChapterInfo* chapter = manager.GetCurChapterInfo();
  // Without a current chapter the row is shown empty.
  m_rewards.Show(chapter ? chapter->GetReward() : game::PropList{});
  SetText(GetObject("ActionDes"), framework::Localize(isLast ? "ui_main_level_clear_all" : "ui_main_level_clear_des"));
  // Exactly one of these two buttons shows, though both run the same handler.
  SetActive(GetObject("Confirm"), isLast);
  SetActive(GetObject("GoNext"), !isLast);
}

void UIChapterClearPanelView::OnGoNextChapter() {
  MainLevelManager& manager = MainLevelManager::Instance();
  // Sends nothing if the reward is not due, and the dialog closes without waiting for an answer.
  manager.GetChapterReward(manager.ChapterId);
  Hide();
}

}  // namespace emberwick::campaign
