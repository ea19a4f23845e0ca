// Asks whether common pieces shall make up for the shards that a star still lacks.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::heroes {

class UICommonHeroPieceParams : public framework::UIParams {
 public:
  // The hero's shard, and the common piece.
  game::ItemPtr Item;
  game::ItemPtr PieceItem;
  int64_t HeroId = 0;
  // Is told how many pieces it takes, and closes the panel.
  Delegate<void(int32_t)> ConfirmAction;
};

class UICommonHeroPiecePanelView : public framework::UIPanelView {
 public:
  void SetData(const UICommonHeroPieceParams& offer) { m_offer = offer; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnConfirm();

  UICommonHeroPieceParams m_offer;
  game::UIItemView m_heroItemView;
  game::UIItemView m_commonHeroItemView;
  int32_t m_needFillCount = 0;
};

class UICommonHeroPiecePanel : public framework::UIPanelBase<UICommonHeroPiecePanelView> {
 public:
  UICommonHeroPiecePanel() : UIPanelBase("UICommonHeroPiecePanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::heroes
