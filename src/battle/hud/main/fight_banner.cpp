/*
 * Runs a banner through its showing: it pops up from nothing, waits on a timed task, fades and is
 * switched off. Every Show and Hide goes through Stop first, which drops the pending task and the
 * running tweens.
 */
#include "battle/hud/main/fight_banner.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::battle {
namespace {

using framework::TimeTaskManager;

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FightBanner::Init(engine::Text* text, Delegate<> onFade) {
  m_text = text;
  m_onFade = std::move(onFade);
  game::TipsSystemManager::Instance().KeepClearOf(text->GetRect());
  Hide();
}

void FightBanner::Show(float seconds) {
  // Otherwise the earlier showing's task could fade the new text too soon.
  Stop();
  engine::Node& node = *m_text->GetNode();
  node.SetActive(true);
  node.SetLocalScale(kZero);
  TweenScale(node, kOne, 0.3f).SetEase(engine::Ease::InOutBounce);
  TweenAlpha(*m_text, 1, kFadeSeconds);
  m_fadeTask = TimeTaskManager::Instance().AddTask({this, &FightBanner::Fade}, seconds);
}

void FightBanner::Show(const std::string& text, float seconds) {
  m_text->SetText(text);
  Show(seconds);
}

void FightBanner::Hide() {
  Stop();
  if (m_text) m_text->GetNode()->SetActive(false);
}

void FightBanner::Stop() {
  TimeTaskManager::Instance().RemoveTask(m_fadeTask);
  if (m_text) engine::KillTweens(*m_text->GetNode());
}

void FightBanner::Fade() {
  TweenAlpha(*m_text, 0, kFadeSeconds).OnComplete({this, &FightBanner::Hide});
  // Called as the fade begins, 0.2 seconds before the banner is switched off.
  m_onFade();
}

}  // namespace emberwick::battle
