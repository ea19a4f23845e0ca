// The battle's main screen. It listens to the battle and never changes it.
#pragma once

#include "battle/hud/buffs/ui_buff_package_view.h"
#include "battle/hud/buffs/ui_buff_status_view.h"
#include "battle/hud/main/fight_banner.h"
#include "battle/hud/main/fight_resources.h"
#include "battle/hud/main/progress_views.h"
#include "battle/hud/main/ui_fight_skill_cast_hint_view.h"
#include "battle/hud/main/ui_level_section_view.h"
#include "engine/scene/routine.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::battle {

// Owns the strips and bars, and shows those that the battle calls for.
class UIFightMainPanelView : public framework::UIPanelView {
 public:
  UIFightMainPanelView() { OnShowSFX.clear(); }

  FightResources Resources;
  FightBanner FinalStretch;
  // Shared by wave announcements and centre tips, so both compete for the same text.
  FightBanner WaveTip;
  // Started by the panel when a wave comes, but removed by this view, through WaveTip's callback
  // or OnHide.
  framework::UIEffectSlot WaveComingEffect;
  // Public, unlike the other sub-views, because the panel starts it on a skill cast.
  Owned<UIFightSkillCastHintView> SkillCastHintView;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  // Empty until the view is loaded, so callers can loop over it at any time.
  std::vector<UIViewBase*> SubViews() const;
  void OnExit();

  Owned<UIBuffPackageView> m_buffPackageView;
  Owned<UILevelSectionView> m_levelSectionView;
  Owned<UIBuffStatusView> m_buffStatusView;
  Owned<UIFightCopyMapBossView> m_copyMapBossView;
  Owned<UIFightWaveTipsView> m_waveTipsView;
};

class UIFightMainPanel : public framework::UIPanelBase<UIFightMainPanelView> {
 public:
  UIFightMainPanel() : UIPanelBase("UIFightMainPanel") {}

  // "02:05"; from an hour on, "1:2:5".
  static std::string ShowTimeDes(int32_t seconds);
  // The markup that draws a number below 100 in sprite digits.
  static std::string GetSprite(int32_t time);

 private:
  void OnUpdate() override;
  void OnShow() override;
  void OnHide() override;
  // Shares OnHide, so that a panel disposed of while showing also drops its handlers, which point
  // at this object.
  void OnDispose() override { OnHide(); }

  void RegisterHandler();
  void UnRegisterHandler();
  void FadeTimeLeft(float alpha);

  void OnTimeTaskUpdate(int32_t battleTime);
  void ShowLastSeconds(int32_t battleTime);
  void ShowTargetProgress();
  void ShowCenterTips(const std::string& text, float seconds);
  void OnComingWave(int32_t waveIndex);
  void OnSkillCast(int64_t heroId, int32_t heroCfgId, int32_t skillBaseId);
  void OnReadyToGO();
  // Suspends between its two effects; m_readyGoRoutine is the handle that can stop it there.
  engine::Routine PlayReadyGo();
  void OnFightFinish(bool result);

  // Set once the final-stretch banner has been shown in this battle.
  bool m_isShowFinalTime = false;
  // Set once the countdown sound has been started.
  bool m_isPlayingColdSFX = false;
  engine::RoutineHandle m_readyGoRoutine;
  framework::UIEffectSlot m_readyEffect;
  framework::UIEffectSlot m_goEffect;
  framework::UIEffectSlot m_rainRowEffect;
  // Raised by kill and death events, lowered by OnUpdate when it redraws the progress.
  bool m_killsChanged = false;
  // Taken once in OnShow and not followed afterwards.
  bool m_isBossRun = false;
};

}  // namespace emberwick::battle
