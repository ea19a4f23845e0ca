// The star tab, where shards unlock a hero and then raise its stars.
#pragma once

#include <set>

#include "features/heroes/ui/detail/tabs/hero_tab_panel_view.h"
#include "game/kit/hero_card_parts.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::heroes {

class HeroStartInfoView : public HeroTabPanelView {
 public:
  // Each time that the tab has slid into place.
  Delegate<> PanelAnimationEndCallBack;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;

  void UpdateShards();
  void UpdateCommonPieces();
  void OnUpgradeClick();
  void OnCommonUpgradeStar(int32_t fillCommonCount);
  void OnUnlockRequest();
  void OnStarLevelUp();
  void OnHeroOpen(int64_t heroId, int32_t cfgId);
  void OnPackageChange(int32_t itemId);

  game::HeroStarRow m_stars;
  game::UIItemView m_commonHeroItemView;
  // Shards held and needed, and the common pieces that can stand in for missing ones.
  int64_t m_haveNum = 0;
  int32_t m_costItemNum = 0;
  int64_t m_haveCommonNum = 0;
  // The game::items whose changes redraw the tab.
  std::set<int32_t> m_costItemIds;
};

}  // namespace emberwick::heroes
