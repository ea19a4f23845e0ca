/*
 * Turns battle events into what the main screen shows: the clock and its warnings, the goal and
 * its progress, wave and centre tips, skill banners, and the opening and closing effects. OnShow
 * fills the screen from SceneFightManager and subscribes; from then on handlers carry changes to
 * the widgets until OnHide unsubscribes. Kills and deaths only set m_killsChanged, which OnUpdate
 * turns into a redraw. The once-only flags are reset at different moments: the final-stretch one
 * when the battle is ready to go, the countdown sound's when the screen is shown.
 */
#include "battle/hud/main/ui_fight_main_panel.h"

#include <fmt/format.h>

#include "battle/hud/battle_host.h"
#include "battle/level/scene_fight_manager.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/role/hero_roster.h"

namespace emberwick::battle {
namespace {

using engine::Text;
using framework::CoroutineManager;
using framework::EGameEventEnum;
using framework::GameEventController;
using framework::Localize;
using framework::UIViewBase;

// The stages of the timer, in seconds left.
constexpr int32_t kFinalStretch = 60;
constexpr int32_t kUrgent = 30;
// Inclusive, as is zero, so the large digits run through eleven values, 10 down to 0.
constexpr int32_t kCountdown = 10;

// How long the banner stays up, whereas kFinalStretch is the time left at which it appears.
constexpr float kFinalStretchSeconds = 3;
constexpr float kWaveTipSeconds = 5;
constexpr float kCenterEffectScale = 25;
constexpr float kConfettiScale = 50;
// The daily boss stands however hard it is hit: the run is measured by the damage levels on its bar, and its win target
// counts a kill that never comes.
constexpr char kBossRunGoal[] = "ui_fight_goal_boss_damage";

}  // namespace

// Under an hour both parts are padded, so 3599 gives 59:59; from an hour on none is, so 3600 gives
// 1:0:0.
std::string UIFightMainPanel::ShowTimeDes(int32_t seconds) {
  if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  return fmt::format("{}:{}:{}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Splits the number into sprite indices: 42 asks for sprites 4 and 2, and 7 for sprite 7 alone,
// without a leading zero. At 100 the first index would be 10, which is no longer a digit.
std::string UIFightMainPanel::GetSprite(int32_t time) {
  return time < 10 ? Format("<sprite={0}>", time) : Format("<sprite={0}><sprite={1}>", time / 10, time % 10);
}

void UIFightMainPanel::OnUpdate() {
  // While the screen is hidden, a pending m_killsChanged stays set and is taken up by the first
  // update after it shows again.
  if (!IsShow()) return;
  View().Resources.Update();
  // Once a frame, however many fell in it.
  if (std::exchange(m_killsChanged, false)) ShowTargetProgress();
}

void UIFightMainPanel::OnShow() {
  RegisterHandler();
  const SceneFightManager& battle = SceneFightManager::Instance();
  Text& timer = *View().GetObject<Text>("BattleTime");
  timer.SetText(ShowTimeDes(battle.BattleTime()));
  // The battle before may have left the clock yellow or red, and OnTimeTaskUpdate never turns it
  // back to white.
  timer.SetColor({1, 1, 1, 1});
  View().GetObject("LastBattleTime")->SetActive(false);
  m_isPlayingColdSFX = false;
  // The fade needs a known start: the root drops to 0 at once, then FadeTimeLeft brings it to 1
  // over 0.2 seconds.
  View().GetObject<engine::CanvasGroup>("TimeLeftRoot")->SetAlpha(0);
  FadeTimeLeft(1);

  // Must be settled before ShowTargetProgress below, which hides the kill count on a boss run.
  m_isBossRun = RunningBossCopy().has_value();
  // A boss run takes its own goal even when the battle has a target. With neither, the empty key
  // hides the goal and ends the setup here.
  const std::string_view goal = m_isBossRun            ? kBossRunGoal
                                : battle.FightTarget() ? battle.FightTarget()->TargetName()
                                                       : "";
  UIViewBase::SetActive(View().GetObject("Goal"), !goal.empty());
  if (goal.empty()) return;
  // By its key, so that it follows a change of language.
  if (auto* goalText = View().GetObject<framework::UILocalizedText>("KillDes")) goalText->SetKey(std::string(goal));
  ShowTargetProgress();
}

void UIFightMainPanel::OnHide() {
  UnRegisterHandler();
  // If the screen goes within the second between ready and go, the routine would otherwise wake
  // and play the go effect on a hidden screen.
  CoroutineManager::StopCoroutine(m_readyGoRoutine);
  for (auto* effect : {&m_readyEffect, &m_goEffect, &m_rainRowEffect}) effect->Remove();
}

// Two sources feed the screen: the shared event controller and the battle's own callback lists.
// UnRegisterHandler clears the first by owner but the second entry by entry, so a callback added
// here needs its twin there.
void UIFightMainPanel::RegisterHandler() {
  auto& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::HeroSkillCastHint, {this, &UIFightMainPanel::OnSkillCast});
  // The kill is announced before the target has counted it, so its progress is read again when the death is.
  events.AddEvent(EGameEventEnum::FightBattleKillUpdate, {this, [this](int32_t) { m_killsChanged = true; }});
  events.AddEvent(EGameEventEnum::SceneMonsterDead, {this, [this](int32_t, int32_t) { m_killsChanged = true; }});
  events.AddEvent(EGameEventEnum::SceneMonsterEscape, {this, &UIFightMainPanel::ShowTargetProgress});
  events.AddEvent(EGameEventEnum::SceneComingWave, {this, &UIFightMainPanel::OnComingWave});
  events.AddEvent(EGameEventEnum::SceneCenterTip, {this, &UIFightMainPanel::ShowCenterTips});
  SceneFightManager& battle = SceneFightManager::Instance();
  battle.TimeLeftCallback.Add({this, &UIFightMainPanel::OnTimeTaskUpdate});
  battle.ReadyToGoCallback.Add({this, &UIFightMainPanel::OnReadyToGO});
  battle.CompleteCallback.Add({this, &UIFightMainPanel::OnFightFinish});
}

void UIFightMainPanel::UnRegisterHandler() {
  // Removal by owner also takes the two lambdas, which have no method to name them by.
  GameEventController::Instance().RemoveEventsOf(this);
  SceneFightManager& battle = SceneFightManager::Instance();
  battle.TimeLeftCallback.Remove({this, &UIFightMainPanel::OnTimeTaskUpdate});
  battle.ReadyToGoCallback.Remove({this, &UIFightMainPanel::OnReadyToGO});
  battle.CompleteCallback.Remove({this, &UIFightMainPanel::OnFightFinish});
}

void UIFightMainPanel::FadeTimeLeft(float alpha) {
  TweenAlpha(*View().GetObject<engine::CanvasGroup>("TimeLeftRoot"), alpha, 0.2f).SetEase(engine::Ease::Linear);
}

void UIFightMainPanel::OnTimeTaskUpdate(int32_t battleTime) {
  Text& timer = *View().GetObject<Text>("BattleTime");
  timer.SetText(ShowTimeDes(battleTime));
  // The exchange hands back the old flag, so the banner shows on the first report at or below 60
  // and not again until OnReadyToGO clears the flag. A battle of 45 seconds gets it on its first
  // report.
  if (battleTime <= kFinalStretch && !std::exchange(m_isShowFinalTime, true)) {
    View().FinalStretch.Show(kFinalStretchSeconds);
  }
  // Both colour bounds are exclusive: 59 to 31 turn the clock yellow and 29 and below red, while
  // at exactly 60 or 30 it keeps the colour it had.
  if (battleTime > kUrgent && battleTime < kFinalStretch) timer.SetColor({1, 235 / 255.f, 4 / 255.f, 1});
  if (battleTime < kUrgent) timer.SetColor({1, 0, 0, 1});
  if (battleTime >= 0 && battleTime <= kCountdown) ShowLastSeconds(battleTime);
}

void UIFightMainPanel::ShowLastSeconds(int32_t battleTime) {
  // Started once per showing of the screen, on the first report of 10 or less, not once per
  // number.
  if (!std::exchange(m_isPlayingColdSFX, true)) framework::AudioManager::Instance().PlaySFX("countdown");
  engine::Node* digits = View().GetObject("LastBattleTime");
  UIViewBase::SetText(digits, GetSprite(battleTime));
  digits->SetActive(true);
  // Restarted so that every new number plays the animation from its beginning.
  digits->GetComponent<engine::TweenAnimation>()->Restart();
}

// Reads both numbers from the target afresh, so several kills can share one call. With 3 of 20 it
// writes 3/20, the 3 in red; a target with a count of 0 has nothing to measure against, and its
// text is hidden.
void UIFightMainPanel::ShowTargetProgress() {
  const SceneFightTarget* target = SceneFightManager::Instance().FightTarget();
  if (!target) return;
  engine::Node* progress = View().GetObject("KillCount");
  UIViewBase::SetText(progress, Format(R"(<color="red">{0}</color>/{1})", target->Number(), target->Count()));
  progress->SetActive(target->Count() > 0 && !m_isBossRun);
}

// A tip with no time to show is dropped, and the banner keeps what it has.
void UIFightMainPanel::ShowCenterTips(const std::string& text, float seconds) {
  if (seconds > 0) View().WaveTip.Show(text, seconds);
}

// Index 0 is the opening wave and has its own text. The effect needs a current wave; without one,
// only the tip appears.
void UIFightMainPanel::OnComingWave(int32_t waveIndex) {
  View().WaveTip.Show(Localize(waveIndex > 0 ? "tips_wave_tip" : "tips_wave_tip_first"), kWaveTipSeconds);
  if (const WaveObject* wave = SceneFightManager::Instance().WaveManager().CurrentWave()) {
    View().WaveComingEffect.Play(wave->WaveEffect(), View().GetObject("ReadyGo"), {.scale = kCenterEffectScale});
  }
}

void UIFightMainPanel::OnSkillCast(int64_t, int32_t heroCfgId, int32_t) {
  const game::HeroPtr hero = game::Roster().GetHeroByCfg(heroCfgId);
  UIFightSkillCastHintView& banner = *View().SkillCastHintView;
  // One banner serves every hero, so a cast that arrives while it is still sliding is dropped, not
  // queued.
  if (!hero || banner.IsHinting()) return;
  banner.Show();
  banner.StartSkillCastHint();
  banner.SetHeroHead(game::UISpriteAtlas::HeroHeadsmallAtlas, hero->CfgHeroBase->HeadIcon + "_small");
}

void UIFightMainPanel::OnReadyToGO() {
  m_isShowFinalTime = false;
  m_readyGoRoutine = CoroutineManager::StartCoroutine(PlayReadyGo());
}

engine::Routine UIFightMainPanel::PlayReadyGo() {
  m_readyEffect.Play("Effect_UI_txt_ready", View().GetObject("ReadyGo"), {.scale = kCenterEffectScale});
  co_yield engine::wait::Seconds(1);
  m_goEffect.Play("Effect_UI_txt_go", View().GetObject("ReadyGo"), {.scale = kCenterEffectScale});
}

// Won or lost, the clock fades and the resources slide away; the confetti's slot is emptied later,
// by OnHide.
void UIFightMainPanel::OnFightFinish(bool result) {
  FadeTimeLeft(0);
  View().Resources.SlideOut();
  // A lost battle is not celebrated.
  if (!result) return;
  m_rainRowEffect.Play("Effect_UI_ConfettiRainbow", View().GetObject("RainBowRoot"), {.scale = kConfettiScale});
}

}  // namespace emberwick::battle
