// Where three pieces of equipment of one kind, a base and two materials, are merged into one of the next.
#pragma once

#include <array>

#include "features/heroes/ui/compose/compose_lists.h"
#include "features/heroes/ui/compose/compose_package_view.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/presentation/effects/ui_particle_effect.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/tab_view.h"
#include "game/red_dots/red_dot_binder.h"

namespace emberwick::heroes {

class UIHeroEquipComposePanelParams : public framework::UIParams {
 public:
  // The unique id of an owned hero.
  int64_t HeroData = 0;
};

class UIHeroEquipComposeMaterialItem : public game::UIPackageItem {
 public:
  // Null shows the empty place.
  void Put(game::ItemPtr item) {
    SetData(std::move(item));
    Show();
  }
};

// The selection is kept on the role's package, from where the grid's cells read it.
class UIHeroEquipComposePanelView : public framework::UIPanelView {
 public:
  // The hero to open with.
  int64_t DefualtHeroId = 0;

 private:
  using Slot = UIHeroEquipComposeMaterialItem;

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void Unsubscribe();

  void OnSelectHero(int32_t heroId, int64_t heroUid);
  void UpdateReddot();
  void SelectTab(int32_t index);

  void OnClickPackageItem(int32_t index, game::ItemUid uid);
  void PickBase(const game::ItemPtr& item, const config::CfgItemComposeBase& recipe);
  void PickMaterial(const game::ItemPtr& item);
  void ClearMaterial(Slot& slot, game::ItemUid uid);
  void Clear();

  void OnClickCompose();
  void OnEquipComposeSuccess(const game::PropList& results);
  void OnEffectLoaded(framework::ParticleSystemBase* effect);
  void OnEffectEnd();
  void ClearComposeEffect();

  Slot m_baseItem;
  std::array<Slot, 2> m_materialItems;
  Slot m_targetItem;
  UIHeroEquipComposeHeroListView m_heroListView;
  UIHeroEquipComposePackageView m_packageView;
  UIHeroEquipComposePropertyView m_propertyView;
  UIHeroEquipComposeOpenView m_openView;
  // Tab i shows part i + 1.
  game::TabRow m_tabViews;
  game::RedDotBinder m_redDots;
  int64_t m_heroUid = 0;
  Handle<framework::UIParticleEffect> m_composeEffect;
  game::PropList m_successRewards;
};

class UIHeroEquipComposePanel : public framework::UIPanelBase<UIHeroEquipComposePanelView> {
 public:
  UIHeroEquipComposePanel() : UIPanelBase("UIHeroEquipComposePanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::heroes
