// What a new star has brought: attributes and skills, before and after.
#pragma once

#include <vector>

#include "features/heroes/hero_property_cache.h"
#include "features/heroes/ui/detail/skill_views.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::heroes {

// Holds a panel view that owns two lists of child views, one of property rows and one of skill
// rows, each row filled from a single cache entry through SetData. The view starts its animation
// whenever it is shown and clears it whenever it is hidden, so a second showing does not depend on
// the first having run to its end. The panel class only ties this view to the name it is opened
// by.
class UIHeroPropertyUpgradeItem : public framework::UIViewBase {
 public:
  void SetData(const HeroPropertyCacheData& entry);

  // Default-constructed until OnInit binds it to the row's root. Public so that code outside the
  // row can play its rise, which must not happen before the row is initialised.
  RisingWidget Entry;

 private:
  void OnInit() override { Entry = RisingWidget(Root()); }
};

class UIHeroSkillUpgradeItem : public framework::UIViewBase {
 public:
  void SetData(const HeroSkillCacheData& entry);

 private:
  void OnInit() override;

  UISkillItem m_oldSkillItem;
  UISkillItem m_newSkillItem;
};

class UIHeroStarUpgradePanelView : public framework::UIPanelView {
 public:
  static constexpr float ContainerBgHave2SkillHigh = 1286;
  static constexpr float ContainerBgHaveSkillHigh = 1036;
  static constexpr float ContainerBgNoSkillHigh = 706;

  static float GetContainerBgHigh(size_t skillCount);

 private:
  void OnInit() override;
  void OnShow() override { DoAnimation(); }
  void OnHide() override { ClearAnimation(); }

  void DoAnimation();
  void ClearAnimation();
  void ShowAttributes(const std::vector<HeroPropertyCacheData>& diff);
  void ShowSkills(const std::vector<HeroSkillCacheData>& skills);

  std::vector<Owned<UIHeroPropertyUpgradeItem>> m_heroPropertyUpgradeItemList;
  std::vector<Owned<UIHeroSkillUpgradeItem>> m_heroSkillUpgradeItemList;
  RisingWidget m_container;
  RisingWidget m_skillRoot;
  Color m_touchLayerInitColor;
  Color m_touchDesInitColor;
};

class UIHeroStarUpgradePanel : public framework::UIPanelBase<UIHeroStarUpgradePanelView> {
 public:
  UIHeroStarUpgradePanel() : UIPanelBase("UIHeroStarUpgradePanel") {}
};

}  // namespace emberwick::heroes
