/*
 * Shows the level's name and goal until a tap on the backdrop or a five second timer calls
 * GoBattle. Outside a boss copy that starts the fight at once; in one it swaps the level card for
 * the boss tips, whose button hides the panel and starts the fight. The world labels are made
 * transparent while the panel is up, and both OnHide and OnDispose bring them back.
 */
#include "battle/hud/start/ui_fight_tip_panel.h"

#include "battle/hud/battle_host.h"
#include "battle/level/battle_panels.h"
#include "battle/level/scene_fight_manager.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_tweens.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::battle {
namespace {

using engine::TweenAnimation;
using framework::TimeTaskManager;
using framework::UIMgr;

constexpr float kAutoContinueSeconds = 5;

// The labels over the world would show through the card.
void ShowHeads(bool isShow) {
  const engine::Canvas* heads = framework::UIRootInstance::Instance().HudCanvas();
  // Without a canvas or its group, the labels are left as they are.
  if (auto* group = heads ? heads->GetNode()->GetComponent<engine::CanvasGroup>() : nullptr) {
    group->SetAlpha(isShow ? 1 : 0);
  }
}

}  // namespace

void UIFightTipPanelView::OnInit() {
  m_frontDimed = GetObject<engine::Image>("FrontDimed");
  // Read once, before any fade, because OnShow fades the image to alpha 0 and needs the first
  // colour to start the next fade from.
  m_frontSourceColor = m_frontDimed->GetColor();
  ShowBossTips(false);
  GetObject<TweenAnimation>()->SetOnComplete({this, &UIFightTipPanelView::OnClose});
  AddUIButtonOnClick(GetObject("Dimed"), {this, &UIFightTipPanelView::GoBattle});
  AddUIButtonOnClick(GetObject("OpenHeroChestBtn"), {this, &UIFightTipPanelView::OnBossTipsRead});
}

void UIFightTipPanelView::OnShow() {
  m_closeTimeTask = TimeTaskManager::Instance().AddTask({this, &UIFightTipPanelView::GoBattle}, kAutoContinueSeconds);
  ShowHeads(false);

  m_frontDimed->SetColor(m_frontSourceColor);
  SetActive(m_frontDimed, true);
  TweenAlpha(*m_frontDimed, 0, 0.5f).OnComplete({this, &UIFightTipPanelView::FrontDimedAnimationComplete});
  for (const char* key : {"LevelInfoRoot", "TipRoot", "TipAttack", "TipMove", "TapToContinue"}) {
    GetObject<TweenAnimation>(key)->Restart();
  }

  SetText(GetObject("LevelName"), SceneFightManager::Instance().LevelName());
  SetText(GetObject("LevelTarget"), SceneFightManager::Instance().LevelDesc());
}

void UIFightTipPanelView::OnHide() {
  if (auto* group = GetObject<engine::CanvasGroup>()) group->SetAlpha(1);
  ShowHeads(true);
  CancelAutoContinue();
  // Puts the level card back in place of the boss tips for the next show.
  ShowBossTips(false);
}

// A panel that goes while shown is not hidden first.
void UIFightTipPanelView::OnDispose() {
  ShowHeads(true);
  CancelAutoContinue();
}

void UIFightTipPanelView::GoBattle() {
  // The tap and the timer both lead here. Without the cancel, the timer would call this again
  // after an early tap.
  CancelAutoContinue();
  if (RunningBossCopy()) return ShowBossTips(true);
  SceneFightManager::Instance().ReadyToGo();
}

void UIFightTipPanelView::OnBossTipsRead() {
  UIMgr::Instance().HidePanel<UIFightTipPanel>();
  SceneFightManager::Instance().ReadyToGo();
}

void UIFightTipPanelView::OnClose() {
  UIMgr::Instance().ShowPanel(panel::kFightMain);
  UIMgr::Instance().ShowPanel(panel::kJoyStick);
  UIMgr::Instance().HidePanel<UIFightTipPanel>();
}

void UIFightTipPanelView::ShowBossTips(bool isShow) {
  SetActive(GetObject("CopyMapTipsRoot"), isShow);
  SetActive(GetObject("LevelInfoRoot"), !isShow);
  SetActive(GetObject("TipRoot"), !isShow);
}

void UIFightTipPanelView::CancelAutoContinue() { TimeTaskManager::Instance().RemoveTask(m_closeTimeTask); }

}  // namespace emberwick::battle
