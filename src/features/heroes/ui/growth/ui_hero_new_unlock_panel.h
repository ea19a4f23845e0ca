// Presents a hero whom the player has just won.
#pragma once

#include <vector>

#include "framework/presentation/effects/ui_particle_effect.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::heroes {

class UIHeroNewUnlockPanelParams : public framework::UIPanelParams {
 public:
  int32_t HeroCfgId = 0;
};

class UIHeroNewUnlockPanelView : public framework::UIPanelView {
 public:
  // Counts from the next showing: a hero who is being presented is not replaced.
  void SetParams(int32_t heroCfgId) { m_showHeroId = heroCfgId; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override { OnHide(); }

  void SetShowStartPos();
  void OnModelCreated(bool isLoaded);
  void StartAnimation();
  void StartShowEffect();
  void OnConfirm();

  int32_t m_showHeroId = 0;
  // Where the widgets that slide in come to rest.
  std::vector<Vec3> m_sourcePositions;
  framework::UISpriteRenderModel m_modelShow;
  Handle<framework::UIParticleEffect> m_showEffect;
};

class UIHeroNewUnlockPanel : public framework::UIPanelBase<UIHeroNewUnlockPanelView> {
 public:
  UIHeroNewUnlockPanel() : UIPanelBase("UIHeroNewUnlockPanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::heroes
