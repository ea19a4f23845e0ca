// The end of a battle: the rewards of a victory, or after a defeat, ways to grow stronger and another try.
#pragma once

#include <vector>

#include "battle/level/battle_panels.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::battle {

// Its parts pop in one after another, and it cannot be left before the last has.
class UIFightFinishedPanelView : public framework::UIPanelView {
 public:
  void SetData(bool isSuccess, game::PropList propDatas);

 private:
  void OnInit() override;
  void OnShow() override;

  void ShowVictory();
  void ShowDefeat();
  void OnSuggestion();
  void ExitBattle();

  bool m_isSuccess = false;
  bool m_isCanTouch = false;
  game::PropList m_propDatas;
  std::vector<Owned<game::PropView>> m_propViews;
};

class UIFightFinishedPanel : public framework::UIPanelBase<UIFightFinishedPanelView> {
 public:
  UIFightFinishedPanel() : UIPanelBase("UIFightFinishedPanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::battle
