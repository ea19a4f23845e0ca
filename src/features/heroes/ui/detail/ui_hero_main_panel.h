// The screen of one hero, owned or locked, where it is levelled, starred, unlocked and dressed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/heroes/ui/detail/ability_views.h"
#include "features/heroes/ui/detail/hero_stage.h"
#include "features/heroes/ui/detail/skill_views.h"
#include "features/heroes/ui/detail/tabs/hero_base_info_view.h"
#include "features/heroes/ui/detail/tabs/hero_equip_panel_view.h"
#include "features/heroes/ui/detail/tabs/hero_start_info_view.h"
#include "features/heroes/ui/detail/ui_hero_equip_slot_view.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/guide/guide_manager.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"

namespace emberwick::heroes {

class UIHeroMainParams : public framework::UIParams {
 public:
  // The three fields in order. A number that is missing, or is none, is 0.
  void SetParams(const std::vector<std::string>& args) override;

  int32_t HeroCfgId = 0;
  // The tab to open: 0 level, 1 stars. A locked hero opens on its stars.
  int32_t PanelType = 0;
  // Where leaving leads; empty for the hero list.
  std::string EntryUIName;
};

class UIHeroMainPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t INIT_ABILITY_ICON_COUNT = 5;

  // The screen opens in silence; its tabs keep their sound.
  UIHeroMainPanelView() { OnShowSFX.clear(); }

  // Null is logged, and the screen keeps its hero.
  void SetData(const game::HeroPtr& hero);
  void SetEntry(int32_t panelType, std::string entryPanel);
  // Closes the screen, and opens the one that it was entered from.
  void OnExit();

 private:
  enum ETab : int32_t { kLevelTab, kStarTab, kEquipTab, kTabCount };

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  game::GuideAnswer OnGuideGetWidget(const std::string& uiName, const std::string& uiParams);
  void ReleaseHero();

  // The level, the equipment tab and the button that places the hero, which only an owned hero has.
  void LevelUpUpdate();
  // Binds the three tabs' red dots to the hero.
  void UpdateHeroData();
  void UpdateSkillInfo(bool animate);
  void UpdateAbilityIcon();

  void SelectSubPanel(int32_t index);
  void ShowSubPanel(int32_t index);
  void OnClickSkill(const game::SkillSlot& slot);
  void OnSkillPanelLoaded(engine::Node* root);
  void OnSelectAbilityDes(int32_t id);
  void OnGoBattle();
  void SwitchHero(int32_t step);

  void OnHeroLevelUpdate();
  void OnHeroStarUpdate() { Celebrate(m_starLevelUpEffect, "hero_star_up"); }
  void OnHeroOpen(int64_t heroId, int32_t cfgId);
  void Celebrate(framework::UIEffectSlot& effect, const std::string& sound);

  game::HeroPtr m_heroData;
  int32_t m_panelType = -1;
  std::string m_entryPanel;

  HeroStage m_stage;
  std::vector<Owned<UISkillItem>> m_skillItemList;
  HeroSkillInfoPanelView m_skillInfoPanelView;
  bool m_isSkillPanelRequested = false;
  std::vector<Owned<AbilityIconView>> m_abilityIconViews;
  AbilityInfoView m_abilityInfoView;
  UIHeroEquipSlotView m_heroEquipSlotView;
  framework::UIEffectSlot m_levelUpEffect;
  framework::UIEffectSlot m_starLevelUpEffect;

  game::RedDotBinder m_redDots;
  HeroBaseInfoView m_heroBaseInfoView;
  HeroStartInfoView m_heroStartInfoView;
  HeroEquipPanelView m_heroEquipPanelView;
  std::array<HeroTabPanelView*, kTabCount> m_subPanels{&m_heroBaseInfoView, &m_heroStartInfoView,
                                                       &m_heroEquipPanelView};
  // Each sub-panel is loaded when its tab is first chosen, once, and kept.
  game::TabHost m_tabs;
  // Whether the star tab has come to rest since the screen was shown.
  bool m_isAnimation = false;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
};

class UIHeroMainPanel : public framework::UIPanelBase<UIHeroMainPanelView> {
 public:
  enum EHeroMainPanelMode : int32_t { Normal, GoBattle };

  UIHeroMainPanel() : UIPanelBase("UIHeroMainPanel") {}

  void SetParams(const framework::UIParams* params) override;
  void SetHeroData(game::HeroPtr hero) { m_heroData = std::move(hero); }

 private:
  void OnShow() override;
  void OnHide() override;

  game::HeroPtr m_heroData;
  int32_t m_panelType = Normal;
  std::string m_entryPanel;
};

}  // namespace emberwick::heroes
