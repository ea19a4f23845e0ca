// The dungeon page of the main screen: one card for each daily dungeon, locked ones included, with its tickets,
// possible rewards, picture and red dot. A card opens the dungeon's own screen.
#pragma once

#include <cstdint>
#include <vector>

#include "features/dungeons/daily_copy_map_data.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"

namespace emberwick::dungeons {

// Places a dungeon's picture under its parent: its offset when two are given, its scale when above 0, its sprites
// above `sortingOrder`.
void PlaceDungeonModel(framework::UISpriteRenderModel& model, const DailyCopyMapData& data, int sortingOrder);

class UIDailyCopyDataItemView : public framework::UIViewBase {
 public:
  void SetData(const DailyCopyMapData& data);

  int32_t Id = 0;
  Delegate<void(int32_t copyId)> OnClick;

 private:
  void OnInit() override;
  void OnHide() override;
  void OnDispose() override;

  game::RewardRow<> m_itemViews;
  framework::UISpriteRenderModel m_iconSRM;
};

class UIDailyCopyMapPanelView : public framework::UIPanelView {
 public:
  // Every dungeon of the hub, in table order.
  void loadHeroData();
  const std::vector<DailyCopyMapDataPtr>& Data() const { return m_data; }
  // Opens the dungeon's screen unless it is locked.
  static void OnClickItem(int32_t copyId);
  static int UIDailyCopyMapPanelViewSortOrder;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  std::vector<DailyCopyMapDataPtr> m_data;
  framework::GridList<UIDailyCopyDataItemView> m_list;
  game::ScreenLife m_life;
};

class UIDailyCopyMapPanel : public framework::UIPanelBase<UIDailyCopyMapPanelView> {
 public:
  UIDailyCopyMapPanel() : UIPanelBase("UIDailyCopyMapPanel") {}
};

}  // namespace emberwick::dungeons
