/*
 * Draws the manager's current step and times it. When the time is over, the view asks the manager
 * for the next step, which flushes this view again if it has something to show.
 */
#include "features/tutorial/ui/ui_scene_guide_panel.h"

#include "engine/ui/ui_tweens.h"
#include "features/tutorial/scene_guide_manager.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::tutorial {

using framework::TimeTaskManager;

void UISceneGuidePanelView::OnFlush() {
  constexpr float kTypingShare = 0.8f;
  // The previous step's timer must go first, or it could cut the new step short.
  EndStep();
  const config::CfgSceneGuideBase* step = SceneGuideManager::Instance().CurrentStep();
  const bool hasPicture = step && !step->TipsSprite.empty();
  const bool hasText = step && !step->DesKey.empty();

  SetActive(GetObject("MoveHelp"), hasPicture);
  if (hasPicture) SetSprite(GetObject("MoveHelp"), step->TipsAtlas, step->TipsSprite);
  if (hasText) {
    engine::Text& text = *GetObject<engine::Text>("TipsDesText");
    text.SetText(framework::Localize(step->DesKey));
    // With a DesDurationTime of 5, typing takes 4 and the full text stands for 1.
    m_typing = engine::TweenTyping(text, kTypingShare * step->DesDurationTime);
  }
  if (!hasPicture && !hasText) return;
  m_stepTimer =
      TimeTaskManager::Instance().AddTask({this, &UISceneGuidePanelView::OnStepTimeOver}, step->DesDurationTime);
}

void UISceneGuidePanelView::EndStep() {
  m_typing.Complete();
  TimeTaskManager::Instance().RemoveTask(m_stepTimer);
}

void UISceneGuidePanelView::OnStepTimeOver() {
  EndStep();
  SceneGuideManager::Instance().StartNextStep();
}

}  // namespace emberwick::tutorial
