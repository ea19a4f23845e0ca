// The battle screen's two bars: which wave is running, and how far the daily boss has been worn down.
#pragma once

#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::battle {

class UIFightWaveTipsView : public framework::UIPanelView {
 private:
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override { OnHide(); }
  void OnSceneComingWave(int32_t currentWaveCount);
};

class UIFightCopyMapBossView : public framework::UIPanelView {
 private:
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override { OnHide(); }
  void OnDailyCopyMapBossDamageUpdate();
  void UpdateRewardIcon();
  void OnNewLevel(int32_t) { UpdateRewardIcon(); }
};

}  // namespace emberwick::battle
