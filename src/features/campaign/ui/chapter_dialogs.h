// The two dialogs that the chapter screen loads into itself.
#pragma once

#include "features/campaign/main_level_data.h"
#include "features/campaign/ui/level_model_stand.h"
#include "game/kit/reward_row.h"

namespace emberwick::campaign {

// What awaits in a level and what it pays, with the button that starts its battle.
class UILevelInfoPanelView : public framework::UIPanelView {
 public:
  void SetData(LevelPtr level) { m_level = std::move(level); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override { m_stand.Clear(); }
  void ShowModel();

  LevelPtr m_level;
  game::RewardRow<game::PropView> m_rewards;
  LevelModelStand m_stand;
};

// Offers the reward of the chapter just cleared. However it is left, the reward is taken.
class UIChapterClearPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnGoNextChapter();

  game::RewardRow<game::PropView> m_rewards;
};

}  // namespace emberwick::campaign
