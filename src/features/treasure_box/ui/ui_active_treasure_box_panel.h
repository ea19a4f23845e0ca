// The treasure-box page of the main screen: the boxes and the keys held, the opening and its rewards, and the bar of
// points towards the next point reward.
#pragma once

#include <vector>

#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/bag/prop_data.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::treasure_box {

// One box button of the list.
class UIActiveTreasureBoxItemView : public framework::UIViewBase {
 public:
  void SetData(int32_t boxId, int32_t viewIndex);

  int32_t BoxId = 0;
  int32_t ViewIndex = 0;
  // The box's key.
  int32_t ItemId = 0;
  Delegate<void(int32_t boxId, int32_t viewIndex, engine::Node* button)> BoxClickHandler;

 private:
  void OnInit() override;
  void OnDispose() override { BoxClickHandler = {}; }
};

// The bar of points, with the current point reward and its claim button.
class UIActiveTreasureBoxPointRewardView : public framework::UIViewBase {
 public:
  void Refresh();

 private:
  void OnInit() override;
};

// What an opening brought: the box shakes open, then the rewards are listed.
class UIActiveTreasureBoxOpenPanelView : public framework::UIViewBase {
 public:
  static constexpr size_t numberOfCellsPerRow = 5;

  void SetProp(int32_t openBoxId, game::PropList list);
  // Runs the opening, and then lists the rewards.
  void ShowOpening(int sortingOrder);
  void Close();
  bool IsCanTouch() const { return isCanTouch; }

  // Told false when the view closes.
  Delegate<void(bool)> PanelStatusHandler;

 private:
  void OnInit() override;
  void OnDispose() override;

  void ShowItemList();
  void OnModelLoaded(bool isLoaded);
  void OpenAgain();

  int32_t m_openBoxId = 0;
  game::PropList m_propDataList;
  framework::GridList<game::UIItemView> m_grid;
  bool isCanTouch = false;
  int32_t m_openCount = 0;
  int32_t AddPoint = 0;
  int m_sortingOrder = 0;
  framework::UIEffectSlot m_effect;
  framework::UISpriteRenderModel m_chestSRM;
  // The timer and the shake of the opening under way.
  game::ScreenLife m_showItemTask;
};

class UIActiveTreasureBoxView : public framework::UIPanelView {
 public:
  int32_t SelectId = 0;
  int32_t ViewIndex = -1;
  int32_t OpenCount = 10;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void Refresh();
  void SelectBox(int32_t boxId, int32_t viewIndex, engine::Node* button);
  void Step(int32_t by);
  void OpenSelectedBox();
  void ShowHelp();
  void ShowChestNum(int32_t boxId);
  void OnOpenBox(const game::PropList& list);
  void OnModelLoaded(bool isLoaded);

  Owned<UIActiveTreasureBoxPointRewardView> m_pointRewardView;
  std::vector<Owned<UIActiveTreasureBoxItemView>> _boxItemViews;
  Owned<UIActiveTreasureBoxOpenPanelView> m_OpenPanelView;
  framework::UISpriteRenderModel m_chestSRM;
  // Listens to the state's arrival for as long as the page lives.
  game::ScreenLife m_bound;
  game::ScreenLife m_life;
};

class UIActiveTreasureBoxPanel : public framework::UIPanelBase<UIActiveTreasureBoxView> {
 public:
  UIActiveTreasureBoxPanel() : UIPanelBase("UIActiveTreasureBoxPanel") {}
};

}  // namespace emberwick::treasure_box
